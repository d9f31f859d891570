#include "platform/report/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace qorin::fonts {
namespace {

#ifdef Q_OS_WIN
constexpr const char* kSystemScreen = "Microsoft JhengHei";
constexpr const char* kSystemPage = "PMingLiU";
constexpr const char* kSystemFixed = "MingLiU";
#endif
constexpr const char* kShipped = "Noto Sans CJK TC";
constexpr const char* kShippedFixed = "Noto Sans Mono CJK TC";

}  // namespace

#ifdef Q_OS_WIN
QStringList screen() { return {kSystemScreen, kShipped}; }
QStringList page() { return {kSystemScreen, kSystemPage, kShipped}; }
QStringList fixedPitch() { return {kSystemFixed, kShippedFixed}; }

void install() {
  // On a Chinese Windows the family is listed by its Chinese name, of which the English one is an alias.
  if (QFontDatabase::hasFamily(kSystemScreen)) return;
  const QDir folder(QCoreApplication::applicationDirPath() + "/fonts");
  for (const QString& file : folder.entryList({"*.ttc", "*.otf", "*.ttf"}, QDir::Files)) {
    QFontDatabase::addApplicationFont(folder.filePath(file));
  }
}
#else
QStringList screen() { return {kShipped, "Microsoft JhengHei"}; }
QStringList page() { return screen(); }
QStringList fixedPitch() { return {kShippedFixed}; }
void install() {}
#endif

}  // namespace qorin::fonts
