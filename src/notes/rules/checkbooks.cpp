#include "notes/rules/checkbooks.h"

#include <QSet>

#include "masterdata/rules/directory.h"
#include "platform/values/big5.h"

namespace qorin::notes {
namespace {

/// Counts on in the digits after the series; empty when they are all nines.
QString following(QString number) {
  for (qsizetype at = number.size() - 1; at >= kSeriesLength && big5::isDigits(number.mid(at, 1)); --at) {
    if (number[at] != u'9') return number.replace(at, 1, QChar(number[at].unicode() + 1));
    number[at] = u'0';
  }
  return {};
}

Condition holds(const Value& number) { return field("起始票號") <= number && field("終止票號") >= number; }

}  // namespace

QString nextNumber(Database& database, const Row& book) {
  if (book.flag("用訖")) return {};
  // The range may have been edited since the last number was taken; no number ever leaves it.
  const bool untouched = book["最後使用號碼"].compare(book["起始票號"]) < 0;
  QString next = untouched ? book.text("起始票號") : following(book.text("最後使用號碼"));
  const QString last = book.text("終止票號");
  if (next.isEmpty() || big5::compare(next, last) > 0) return {};
  // A book deleted and registered again holds numbers that its account has issued already.
  QSet<QString> issued;
  database.from("chko")
      .where(field("付款行庫") == book["付款銀行編號"] && field("票據號碼").between(next, last))
      .only({"票據號碼"})
      .forEach([&](const Row& note) { issued.insert(note.text("票據號碼")); });
  while (!next.isEmpty() && issued.contains(next)) next = following(next);
  return !next.isEmpty() && big5::compare(next, last) <= 0 ? next : QString();
}

RowSet usableBooks(Database& database) {
  const Table& books = database.table("chkobook");
  RowSet usable(Fields{books.field("起始票號").named("起號")} + books.fields() +
                database.table("bankall1").only({"分行名稱"}) + database.table("bank").only({"存款帳號"}));
  for (const Row& book : database.from("chkobook").where(field("用訖").isBlank()).all()) {
    const Row account = database.findOrBlank("bank", {book["付款銀行編號"]});
    const auto branch = masterdata::findBranch(database, account.text("行庫代號"));
    const QString next = nextNumber(database, book);
    if (!branch || next.isEmpty()) continue;
    usable.append(book).set(
        {{"起號", next}, {"分行名稱", (*branch)["分行名稱"]}, {"存款帳號", account["存款帳號"]}});
  }
  return usable;
}

std::optional<Row> bookOf(Database& database, const Row& note) {
  return database.from("chkobook")
      .where(field("付款銀行編號") == note["付款行庫"] && holds(note["票據號碼"]))
      .first();
}

void takeNumber(Database& database, Row& note) {
  database.requireTransaction();
  const QString offered = note.text("票據號碼");
  auto book = bookOf(database, note);
  if (!book) throw Refusal("票據號碼 " + offered + " 的支票本已被刪除或更改，本張票據未存檔.");
  const QString number = nextNumber(database, *book);
  if (number.isEmpty())
    throw Refusal("票據號碼 " + offered + " 已被使用，且支票本已無可用號碼，本張票據未存檔.");
  note.set({{"票據號碼", number}, {"票別", (*book)["票別"]}});
  // Used up with its last number, or when the numbers after this one have all been issued already.
  book->set("最後使用號碼", number);
  book->set("用訖", nextNumber(database, *book).isEmpty());
  database.update(*book);
}

void requireOwnRange(Database& database, const Row& book) {
  const Value& from = book["起始票號"];
  const Value& to = book["終止票號"];
  const Query met =
      database.from("chkobook")
          .where(field("付款銀行編號") == book["付款銀行編號"] &&
                 (holds(from) || holds(to) || field("起始票號").between(from, to) ||
                  field("終止票號").between(from, to)));
  if (!met.where(!isRow(book)).exists()) return;
  const QString complaint = "本票號範圍已經被設定過";
  throw Refusal(book.id() == 0 ? complaint : complaint + QString::number(met.count()) + "次");
}

}  // namespace qorin::notes
