#include "stress/screens.h"

#include <QApplication>
#include <QTimer>

#include "bankops/screens/g1匯款.h"
#include "masterdata/screens/a5貨品資料.h"
#include "notes/rules/checkbooks.h"
#include "notes/screens/b1收票作業.h"
#include "notes/screens/c2付票作業.h"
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

}  // namespace

/// Nobody sees these screens, and whatever they tell is closed at once.
struct Screens::Desk : Desktop {
  void open(const QString&, const std::function<std::unique_ptr<Form>()>&) override {}
  bool leaveScreens() override { return true; }
  QRect freeArea() const override { return {0, 0, 1366, 768}; }

  Desk() {
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
    });
    closer.start(5);
  }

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

}  // namespace qorin::stress
