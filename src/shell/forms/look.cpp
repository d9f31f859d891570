#include "shell/forms/look.h"

#include <algorithm>

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>

#include "platform/report/fonts.h"

namespace qorin::look {
namespace {

class Style : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_DialogButtonBox_ButtonsHaveIcons:
      case SH_ComboBox_AllowWheelScrolling: return 0;
      case SH_UnderlineShortcut: return 1;
      case SH_LineEdit_PasswordCharacter: return '*';
      default: return QProxyStyle::styleHint(hint, option, widget, answer);
    }
  }

  // Closer set, the pads of the largest edition end some 30 pixels short of 1024 at 150 %.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_MenuBarItemSpacing && isCloseSet(widget)) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize whole = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem && isCloseSet(widget))
      whole.rwidth() = std::max(size.width(), whole.width() - 4);
    return whole;
  }

  // The framework moves the focus on Enter and after each rule, not only on Tab; a button or a tick
  // that has it must show it however it got there.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (!(option->state & State_HasFocus) || (option->state & State_KeyboardFocusChange))
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    auto& marked = const_cast<QStyleOption&>(*option);
    marked.state |= State_KeyboardFocusChange;
    QProxyStyle::drawPrimitive(element, &marked, painter, widget);
    marked.state &= ~State_KeyboardFocusChange;
  }

 private:
  static bool isCloseSet(const QWidget* widget) { return widget && widget->property(kCloseSetBar).toBool(); }
};

QPalette colours() {
  QPalette palette(QColor(240, 242, 246), QColor(244, 246, 249));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, kInk);
    palette.setColor(QPalette::Disabled, role, QColor(150, 156, 166));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(246, 248, 252));
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, kReadOnly);
  return palette;
}

}  // namespace

void apply(QApplication& application) {
  QApplication::setStyle(new Style);
  QApplication::setPalette(colours());
  fonts::install();
  QFont font(fonts::screen());
  font.setPixelSize(14);
  QApplication::setFont(font);
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
  auto* translator = new QTranslator(&application);
  if (translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

int textWidth(const QWidget& widget, int bytes) {
  // Short codes are often all capitals, which are wider than digits.
  const QFontMetrics metrics = widget.fontMetrics();
  return metrics.horizontalAdvance(u'0') * bytes + std::min(bytes, 8) + metrics.horizontalAdvance(u'W');
}

}  // namespace qorin::look
