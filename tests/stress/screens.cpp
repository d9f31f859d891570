#include "stress/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "bankops/screens/g1匯款.h"
#include "masterdata/screens/a5貨品資料.h"
#include "masterdata/screens/s5更改交易對象代號.h"
#include "notes/rules/checkbooks.h"
#include "notes/screens/b1收票作業.h"
#include "notes/screens/c2付票作業.h"
#include "shell/screens/dbfpack.h"
#include "stress/business.h"

namespace qorin::stress {
namespace {

/// A screen whose own save can be called as its buttons call it, with nobody to answer it.
template <typename Screen>
class OffScreen : public Screen {
 public:
  explicit OffScreen(Context& context) : Screen(context) { this->writemessage = false; }

  /// As the New button does, without the questions and lists that a screen may add to it.
  void startNew() { this->baseform::newRow(); }
  void set(const Assignments& values) { this->row().set(values); }
  void addLine(const Assignments& values) { this->lines().append(values); }
  bool find(const Values& key) { return this->seek(key); }
  /// The save, without the questions before it and the notice after it; a refusal is thrown.
  void write() { this->baseform::write(); }
};

const Date kToday = Date::roc(115, 12, 26);

/// Clicks the button of that caption, as the user does.
void click(QWidget& window, const QString& caption) {
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text() == caption) return button->click();
  }
  throw std::runtime_error("no button " + caption.toStdString());
}

}  // namespace

/// Nobody sees these screens: whatever they tell is closed at once, and whatever they ask is answered as
/// they offer.
struct Screens::Desk : Desktop {
  void open(const QString&, const std::function<std::unique_ptr<Form>()>&) override {}
  bool leaveScreens() override { return true; }
  QRect freeArea() const override { return {0, 0, 1366, 768}; }

  Desk() {
    QObject::connect(&closer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog && dialog->isAncestorOf(screen)) return;
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (box) told = box->text();
      if (box && box->defaultButton()) return box->defaultButton()->click();
      if (dialog) dialog->done(0);
    });
    closer.start(5);
  }

  /// The screen in use, which is left to its own buttons.
  QWidget* screen = nullptr;
  /// The last message.
  QString told;
  Printers printers;
  QTimer closer;
};

// The supervisor is logged in, whom every screen lets write.
Screens::Screens(Workstation& station)
    : desk_(std::make_unique<Desk>()), context_{station, *desk_, desk_->printers} {
  station.osystem.username = "SUPERVISOR";
  station.osystem.reset(station.database());
}

Screens::~Screens() = default;

void Screens::receiveNote(int amount) {
  OffScreen<notes::b1收票作業> screen(context_);
  screen.startNew();
  screen.set(noteValues(amount));
  screen.write();
}

void Screens::issueCheck(int amount) {
  OffScreen<notes::c2付票作業> screen(context_);
  screen.startNew();
  Database& database = context_.station.database();
  // As the list of usable books offers it.
  screen.set({{"票據號碼", notes::nextNumber(database, database.from("chkobook").first().value())},
              {"付款行庫", "01"},
              {"開票日期", kToday},
              {"票據金額", amount}});
  for (int line : {1, 2}) screen.addLine({{"項次", line}, {"憑證金額", amount}});
  screen.write();
}

void Screens::addRemittance(int amount) {
  OffScreen<bankops::g1匯款> screen(context_);
  screen.startNew();
  screen.set(remittanceValues(amount));
  screen.write();
}

void Screens::raisePrice() {
  OffScreen<masterdata::a5貨品資料> screen(context_);
  if (!screen.find({"P1"})) throw std::runtime_error("P1 is not to be found");
  screen.set({{"單價", Value(screen.row().number("單價") + 1)}});
  screen.write();
}

void Screens::changePartnerCode(const QString& kind, const QString& from, const QString& to) {
  masterdata::s5更改交易對象代號 screen(context_);
  screen.vars().set({{"partnertype", kind}, {"交易代號", from}, {"new_ctrlno", to}});
  desk_->screen = &screen;
  const auto away = qScopeGuard([this] { desk_->screen = nullptr; });
  desk_->told.clear();
  // Its buttons answer once it is open. After a failure, which it tells, the user leaves it.
  QTimer::singleShot(0, &screen, [&] {
    click(screen, "確定(&Y)");
    if (screen.isVisible()) click(screen, "取消(&C)");
  });
  if (!screen.exec()) throw Refusal(desk_->told.isEmpty() ? "the screen did not do its work" : desk_->told);
}

void Screens::pack() { dbfpack(context_); }

void Screens::rebuild() { dbfreindex(context_); }

}  // namespace qorin::stress
