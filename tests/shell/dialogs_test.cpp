/*
 * Opens message boxes, progress and notice windows and two parameter dialogs, then checks what the
 * user sees and what the caller gets back. A dialog is started inside ui.run, which comes back
 * while the dialog still waits, so a test can press keys first and read the answer afterwards.
 * Answers are therefore written through references into variables of the test body, which must
 * stay alive until the dialog has closed.
 */
#include <QLabel>
#include <QProgressBar>

#include "shell/dialogs/parameters.h"
#include "shell/forms/frmbar.h"
#include "shell/forms/look.h"
#include "shell/forms/messages.h"
#include "support/driver.h"

namespace qorin::test {
namespace {

using Dialogs = ScreenTest;

/// A window without a frame must still stand out, from the navy desktop and from a white screen.
void expectEdge(QWidget& window) {
  // Looks at the four leftmost pixels at half height. The distance adds up the three channel
  // differences, so it runs from 0 to 765. One pixel may stand out from navy and another from
  // white; a border of two colours passes that way.
  const QImage picture = window.grab().toImage();
  const auto distance = [](QColor one, QColor other) {
    return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
           std::abs(one.blue() - other.blue());
  };
  bool fromNavy = false;
  bool fromWhite = false;
  for (int x = 0; x < 4; ++x) {
    const QColor pixel = picture.pixelColor(x, picture.height() / 2);
    fromNavy = fromNavy || distance(pixel, look::kNavy) > 240;
    fromWhite = fromWhite || distance(pixel, Qt::white) > 240;
  }
  EXPECT_TRUE(fromNavy && fromWhite) << window.metaObject()->className();
}

TEST_F(Dialogs, QuestionsAnswerOnlyAsTheirButtonsSay) {
  std::optional<bool> agreed;
  ui.run([&] { agreed = yesno("確定刪除本筆資料?"); });
  ui.screenshot("請選擇");
  // Esc must leave this question standing, with agreed still unset. The box with three answers
  // below takes Esc as Cancel instead.
  ui.key(Qt::Key_Escape);
  EXPECT_EQ(ui.title(), "請選擇");
  EXPECT_EQ(ui.no(), "確定刪除本筆資料?");
  EXPECT_EQ(agreed, false);

  std::optional<Answer> answer;
  for (const auto& [key, expected] :
       {std::pair{Qt::Key_Escape, Answer::Cancel}, {Qt::Key_Return, Answer::Yes}}) {
    ui.run([&] { answer = boxync("資料已修改, 是否存檔?"); });
    ui.key(key);
    EXPECT_EQ(answer, expected);
  }

  logerror errors;
  for (int number = 1; number <= 3; ++number)
    errors.log(QString("無此代收票據序號(%1), 票據號碼:(AB%1)").arg(number));
  ui.run([&] { showerr(errors); });
  ui.screenshot("錯誤訊息");
  EXPECT_EQ(ui.title(), "錯誤訊息           Esc:離開");
  EXPECT_EQ(ui.front()->minimumSize(), ui.front()->maximumSize());
  EXPECT_THAT(ui.errors(), ElementsAre(Has("(1)"), Has("(2)"), Has("(3)")));
  EXPECT_EQ(ui.title(), "");

  {
    frmbar progress;
    progress.setMax(40);
    for (int step = 0; step < 10; ++step) progress.grow("重整: QORIN: chki");
    Placard* window = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets())
      if (each->isVisible() && dynamic_cast<Placard*>(each)) window = dynamic_cast<Placard*>(each);
    ASSERT_TRUE(window);
    // Compared crosswise because the bar may count in units other than the 40 of setMax: 9 of 40
    // steps must be the same share of whatever maximum it has.
    const auto* bar = window->findChild<QProgressBar*>();
    // Nine steps done, the tenth under way.
    EXPECT_EQ(bar->value() * 40, bar->maximum() * 9);
    EXPECT_EQ(window->findChild<QLabel*>()->text(), "重整: QORIN: chki");
    EXPECT_EQ(ui.title(), "");
    if (const QString path = picturePath("screen-進度.png"); !path.isEmpty()) window->grab().save(path);
    expectEdge(*window);
  }
  waitwindow notice("存檔成功!", 2000);
  notice.show();
  if (const QString path = picturePath("screen-通知.png"); !path.isEmpty()) notice.grab().save(path);
  expectEdge(notice);
  notice.accept();

  for (const auto& [show, title] :
       {std::pair<void (*)(const QString&), const char*>{boxwow, "錯誤警告"}, {boxinfo, "提示訊息"}}) {
    // With an empty text nothing but the title can make the box wide, so this is the case that
    // would cut the title off.
    for (const char* text : {"", "月份錯誤"}) {
      ui.run([show, text] { show(text); });
      EXPECT_EQ(ui.title(), title);
      // The title in the frame's bold letters, beside the frame's icon and its three buttons.
      QFont bold = ui.front()->font();
      bold.setBold(true);
      EXPECT_GE(ui.front()->width(), QFontMetrics(bold).horizontalAdvance(title) + 4 * 40) << text;
      ui.screenshot(QString(title) + text);
      ui.ok();
    }
  }
}

TEST_F(Dialogs, ParameterDialogsFitTheLongestCompanyName) {
  // Seven wide characters and a different last one: if the box cut the name short, the missing 尾
  // would show it.
  add("own", {{"公司編號", "01"}, {"公司簡稱", QString(7, u'長') + "尾"}});
  std::optional<NumberRange> range;
  ui.run([&] { range = 刪除範圍(window.context(), "轉帳編號", "000123"); });
  EXPECT_EQ(ui.title(), "轉帳編號 - 刪除範圍設定");
  ui.screenshot("刪除範圍設定");
  ui.click("取消");
  EXPECT_FALSE(range);

  std::optional<YearAndCompany> chosen;
  ui.run([&] { chosen = 年度公司(window.context(), "01"); });
  ui.screenshot("年度公司輸入");
  EXPECT_EQ(ui.text("own.公司簡稱"), QString(7, u'長') + "尾");
  ui.alt('C');
  EXPECT_FALSE(chosen);
}

}  // namespace
}  // namespace qorin::test
