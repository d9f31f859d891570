// Seeded random keys and clicks in every screen: whatever a user does, no fault of the program shows.

#include <QAbstractButton>
#include <QFileDialog>
#include <QRandomGenerator>

#include "billing/trade.h"
#include "shell/forms/input.h"

namespace qorin::test {
namespace {

class Monkey : public ScreenTest, public testing::WithParamInterface<int> {
 protected:
  Monkey() : random_(quint32(qEnvironmentVariableIntValue("QORIN_SEED") * 100 + GetParam())) {
    setUpTrade(*this);
    add("emp",
        {{"員工代號", "E1"},
         {"姓名", "王小明"},
         {"公司編號", "01"},
         {"basic01", 40'000},
         {"到職日期", Date::roc(110, 1, 1)}});
    add("chkobook",
        {{"起始票號", "KX0000001"}, {"終止票號", "KX0000009"}, {"付款銀行編號", "01"}, {"票別", "支票"}});
    add("chki", {{"序號", "000001"}, {"票據號碼", "CA1"}, {"票據金額", 5}, {"存款銀行", "01"}});
    add("rmts",
        {{"匯款編號", "000001"},
         {"匯款金額", 5},
         {"付款行庫", "8880010"},
         {"收款人帳號", "1"},
         {"收款人戶名", "甲"},
         {"申請人", "乙"}});
    add("medias",
        {{"轉帳編號", "000001"},
         {"交易金額", 5},
         {"轉帳帳號", "00110000010"},
         {"摘要", "薪資"},
         {"交易別", "入帳"}});
    for (const auto& [side, partner] : {std::pair{&billing::sales(), "C1"}, {&billing::purchases(), "S1"}}) {
      addVoucher(*this, *side, "V1", partner, Date::roc(115, 12, 1), 100);
      generate(db(), *side, 12);
    }
  }

  template <typename Choices>
  auto anyOf(const Choices& choices) {
    return choices[random_.bounded(int(std::size(choices)))];
  }

  void answerMessage() {
    const QString text = ui.front()->property("text").toString();
    EXPECT_THAT(text, Not(Has("未預期"))) << ui.front()->parentWidget()->windowTitle().toStdString();
    ui.key(random_.bounded(3) == 0 ? Qt::Key_N : Qt::Key_Return);
  }

  void clickAButton() {
    QStringList captions;
    for (const auto* button : ui.front()->findChildren<QAbstractButton*>()) {
      const QString caption =
          plainLabel(button->accessibleName().isEmpty() ? button->text() : button->accessibleName());
      if (!caption.isEmpty() && button->isVisible() && ui.has(caption) && ui.isEnabled(caption))
        captions << caption;
    }
    if (!captions.isEmpty()) ui.click(anyOf(captions));
  }

  void step() {
    static constexpr Qt::Key kKeys[] = {
        Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_F1,     Qt::Key_F3,     Qt::Key_F4,      Qt::Key_Space,
        Qt::Key_Delete, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_Right};
    static constexpr const char* kTexts[] = {
        "1", "01", "12", "-5", "999999999999", "c1", "s1", "e1", "p1", "1151226", "8880010", "許功蓋"};
    const int dice = random_.bounded(20);
    if (ui.hasMessage()) return answerMessage();
    // Nothing may be saved outside the test's folder.
    if (qobject_cast<QFileDialog*>(ui.front()) || dice == 0) return ui.key(Qt::Key_Escape);
    if (QApplication::activePopupWidget() || dice < 11) return ui.key(anyOf(kKeys));
    if (dice == 11) return ui.key(Qt::Key_PageDown, Qt::ControlModifier);
    if (dice < 16) return clickAButton();
    for (const QChar character : QString(anyOf(kTexts))) {
      if (!ui.hasMessage()) ui.type(character);
    }
  }

 private:
  QRandomGenerator random_;
};

TEST_P(Monkey, MeetsNoFaultOfTheProgram) {
  const int steps = std::max(qEnvironmentVariableIntValue("QORIN_STEPS"), 60);
  for (const MenuBar& bar : editions().front().pads.at(GetParam()).bars) {
    if (bar.prompt.isEmpty() || bar.opens == "logout") continue;
    SCOPED_TRACE(bar.opens.toStdString());
    for (int done = 0; done < steps; ++done) ui.front() ? step() : open(bar.opens);
    while (ui.hasMessage()) answerMessage();
    ui.closeAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Pads, Monkey, testing::Values(0, 1, 2, 3, 4, 5, 6, 8));

}  // namespace
}  // namespace qorin::test
