# Two precompiled headers serve the whole build: one for code without windows, one for code with them.
foreach(kind core widgets)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch_${kind}.cpp CONTENT "")
  add_library(pch_${kind} STATIC ${CMAKE_BINARY_DIR}/pch_${kind}.cpp)
  target_include_directories(pch_${kind} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(pch_${kind} PUBLIC QT_NO_KEYWORDS)
  target_precompile_headers(pch_${kind} PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <set> <span> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QSet> <QStringList>)
endforeach()
target_link_libraries(pch_core PUBLIC Qt6::Gui)
target_link_libraries(pch_widgets PUBLIC pch_core Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(pch_widgets PRIVATE
  <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton> <QTableView>)

# qorin_library(name core|widgets FOLDERS ... NEEDS ...) makes a library of the sources in the folders.
function(qorin_library name kind)
  cmake_parse_arguments(ARG "" "" "FOLDERS;NEEDS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/pch_${kind}.cpp)
  target_link_libraries(${name} PUBLIC pch_${kind} ${ARG_NEEDS})
  target_precompile_headers(${name} REUSE_FROM pch_${kind})
endfunction()

# A subsystem is two libraries, so that its rules and reports cannot reach a widget.
function(qorin_subsystem name)
  list(TRANSFORM ARGN APPEND _rules OUTPUT_VARIABLE rules_below)
  qorin_library(${name}_rules core FOLDERS ${name}/rules ${name}/reports NEEDS ${rules_below})
  qorin_library(${name} widgets FOLDERS ${name}/screens NEEDS ${name}_rules ${ARGN})
endfunction()
