#pragma once

#include <QColor>

class QApplication;
class QWidget;

/// The program's colours and measures.
namespace qorin::look {

inline const QColor kNavy(16, 44, 92);
inline const QColor kAccent(32, 92, 168);
inline const QColor kReadOnly(233, 236, 241);
inline const QColor kFocus(255, 251, 224);
inline const QColor kHint(88, 98, 114);
inline const QColor kInk(24, 30, 40);
/// Light enough to show against navy.
inline const QColor kEdge(190, 206, 232);

/// The property that a menu bar sets while its pads do not fit at the usual spacing: the style then sets
/// them closer, so that none has to go behind "»".
inline constexpr const char* kCloseSetBar = "closeSet";

/// Style, font, colours, and Traditional Chinese for Qt's own texts.
void apply(QApplication& application);
/// Pixels for so many Big5 bytes of the widget's text.
int textWidth(const QWidget& widget, int bytes);

}  // namespace qorin::look
