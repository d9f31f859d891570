/*
 * Gathers the rows behind the printed vouchers, bills, statements and settlements. The wider
 * prints lay several records into one flat row, so merged first builds a field list without
 * duplicate names, and the records are then copied in one after another. Where records share a
 * field name the later copy wins, which makes the order of the take and fill calls part of the
 * result. Parties adds company and partner to the rows, in a brief or a full form.
 */
#include "billing/rules/lists.h"

#include "masterdata/rules/directory.h"
#include "schema/schema.h"

namespace qorin::billing {
namespace {

/// Of two fields with one name the first stays.
Fields merged(std::initializer_list<Fields> parts) {
  Fields all;
  // Earlier parts win, so callers put the definition they want to keep first.
  for (const Fields& part : parts) {
    for (const Field& each : part) {
      if (std::ranges::count(all, each.name, &Field::name) == 0) all.push_back(each);
    }
  }
  return all;
}

const Fields& fieldsOf(const Name& table) { return schema::table(table).fields(); }

/// Adds the company's and the partner's particulars to rows that name both.
class Parties {
 public:
  Parties(Database& database, const Side& side)
      : side_(side), companies_(database, "own"), partners_(database, side.partners) {}

  Fields brief() const {
    return {C("sheetno", 8), schema::fieldOf("own", "公司簡稱"), C(side_.partnerKind, 16)};
  }

  // Starts with brief so that those fields keep their definitions when the company's table has the
  // same names.
  Fields full() const {
    const QString& kind = side_.partnerKind;
    return merged({brief(),
                   fieldsOf("own"),
                   {C(kind + "全銜", 60), C(kind + "地址", 80), C(kind + "統編", 10), C(kind + "電話", 20)}});
  }

  const Row& partnerOf(const Row& row) { return partners_({row[side_.partnerCode]}); }

  // Serves both field sets: number names the field whose value becomes sheetno, a voucher number
  // in one list and a bill number in another.
  void fill(Row& row, const Name& number) {
    const QString& kind = side_.partnerKind;
    const Row& partner = partnerOf(row);
    row.take(companies_({row["承辦公司"]}));
    row.set({{"sheetno", row[number]}, {kind, partner["簡稱"]}});
    // Rows extended with brief alone have no such field, and their filling ends here.
    if (!row.table().has(kind + "全銜")) return;
    const Name address = side_.isSales || partner.isBlank("寄帳單地址") ? "公司地址" : "寄帳單地址";
    // A partner without a full name is printed under its short one.
    row.set({{kind + "全銜", partner[partner.isBlank("公司全銜") ? "簡稱" : "公司全銜"]},
             {kind + "地址", partner[address]},
             {kind + "統編", partner["統一編號"]},
             {kind + "電話", partner["電話1"]}});
  }

 private:
  const Side& side_;
  Related companies_;
  Related partners_;
};

RowSet linesOfVoucher(Database& database, const Side& side, const Row& voucher) {
  return database.from(side.voucherLines)
      .where(field(side.voucherNumber) == voucher[side.voucherNumber])
      .all();
}

Fields payingAccountFields() {
  return fieldsOf("bank") + Fields{C("銀行代號", 3), C("分行", 40), C("銀行名稱", 10)};
}

// Each lookup takes its key from the one before: the row names the account, the account its
// branch, and the branch its bank. findOrBlank lets a gap in this chain print as blanks.
void addPayingAccount(Database& database, Row& row) {
  row.take(database.findOrBlank("bank", {row["付票銀行編號"]}));
  const Row branch = database.findOrBlank("bankall1", masterdata::branchKey(row.text("行庫代號")));
  row.set({{"銀行代號", branch["銀行代號"]},
           {"分行", branch["全銜"]},
           {"銀行名稱", database.findOrBlank("bankall", {branch["銀行代號"]})["銀行名稱"]}});
}

/// The vouchers of all these bills' periods, by company and partner, read in one pass.
QHash<QString, RowSet> vouchersBehind(
    Database& database, const Side& side, const RowSet& bills, const QString& partner) {
  // Needs at least one bill, which statements makes sure of. The end starts blank and is raised by
  // the first bill's end date.
  Period widest{bills.front().date("帳單起日"), {}};
  for (const Row& bill : bills)
    widest = {std::min(widest.first, bill.date("帳單起日")), std::max(widest.last, bill.date("帳單迄日"))};
  QHash<QString, RowSet> found;
  const Query vouchers =
      database.from(side.vouchers)
          .where(field(side.voucherDate).between(widest.first, widest.last) &&
                 field(side.partnerCode).isOrAll(partner));
  vouchers.forEach([&](const Row& voucher) {
    // statements builds the same key for its lookup, so the two must change together. The line
    // break keeps company A with partner BC apart from company AB with partner C.
    const QString account = voucher.text("承辦公司") + u'\n' + voucher.text(side.partnerCode);
    if (!found.contains(account)) found.insert(account, RowSet(voucher.table()));
    found[account].append(voucher);
  });
  return found;
}

}  // namespace

RowSet printedVouchers(Database& database, const QString& first, const QString& last) {
  Parties parties(database, sales());
  RowSet rows(merged(
      {{C("sheetno", 8)},
       fieldsOf("out1"),
       fieldsOf("out"),
       {C("totalItem", 18), C("送貨地址", 80)},
       parties.full()}));
  for (const Row& voucher : database.from("out").where(field("出貨單號").between(first, last)).all()) {
    // A voucher without lines adds no rows and so does not appear in the print.
    const RowSet lines = linesOfVoucher(database, sales(), voucher);
    Row head(rows.table());
    head.take(voucher);
    parties.fill(head, "出貨單號");
    // The number fixed to 8 characters and the count right-aligned in 10 fill the 18 of totalItem;
    // three lines give nine spaces and a 3.
    head.set(
        {{"totalItem", cfix(voucher.text("出貨單號"), 8) + QString::number(lines.size()).rightJustified(10)},
         {"送貨地址",
          database.findOrBlank("cusdept", voucher.values({"客戶編號", "分支機構"}))["送貨地址"]}});
    // The line goes over a copy of the head, so its values hold where voucher and line share a
    // name.
    for (const Row& line : lines) rows.append(head).take(line);
  }
  return rows;
}

RowSet voucherList(Database& database, const Side& side, const Period& dates, const QString& company) {
  Parties parties(database, side);
  return database.from(side.vouchers)
      .where(field(side.voucherDate).between(dates.first, dates.last) && field("承辦公司").isOrAll(company))
      .orderBy(side.isSales ? Names{"承辦公司", side.voucherNumber} : Names{side.voucherNumber})
      .all()
      .extended(parties.brief(), [&](Row& row) { parties.fill(row, side.voucherNumber); });
}

RowSet billSummary(Database& database, const Side& side, const BillMonth& month) {
  Parties parties(database, side);
  const RowSet bills = billsOf(database, side, month).orderBy({"承辦公司", "帳單編號"}).all();
  return bills.extended(parties.brief(), [&](Row& row) { parties.fill(row, "帳單編號"); });
}

RowSet statements(Database& database, const Side& side, const BillMonth& month, const QString& partner) {
  Parties parties(database, side);
  // Just these fields of the bill are declared, so the rest of its record has no place of its own
  // in the row.
  const Fields figures =
      schema::table(side.bills)
          .only({"帳單編號", "年度", "月份", "帳單起日", "帳單迄日", "上期結欠", "本期金額", "本期合計",
                 "本期折讓", side.settledSum, "本期結欠"});
  RowSet rows(merged({fieldsOf(side.vouchers), fieldsOf(side.voucherLines), figures, parties.full(),
                      side.isSales ? payingAccountFields() : Fields{C("公司", 60)} + fieldsOf("sup")}));
  const RowSet bills =
      billsOf(database, side, month)
          .where(field(side.partnerCode).isOrAll(partner))
          .orderBy({"帳單編號"})
          .all();
  if (bills.isEmpty()) return rows;
  const QHash<QString, RowSet> vouchers = vouchersBehind(database, side, bills, partner);
  for (const Row& bill : bills) {
    Row head(rows.table());
    // The bill goes in first, then the supplier, then the company through fill; the account and
    // the 公司 field draw on the finished head.
    head.take(bill);
    // Where the supplier's fields have the names of the company's, the company's hold.
    if (!side.isSales) head.take(parties.partnerOf(bill));
    parties.fill(head, "帳單編號");
    side.isSales ? addPayingAccount(database, head) : head.set("公司", head["公司名稱"]);
    for (const Row& voucher : vouchers.value(bill.text("承辦公司") + u'\n' + bill.text(side.partnerCode))) {
      // The vouchers were read over the widest span of all the bills. If one bill ends on 25 March
      // and another on the 31st, a voucher of the 28th is read for both partners but belongs to
      // the second bill only.
      if (voucher.date(side.voucherDate) < bill.date("帳單起日") ||
          voucher.date(side.voucherDate) > bill.date("帳單迄日"))
        continue;
      // The head is reused from voucher to voucher; the next one overwrites the voucher fields
      // while the bill's figures stay.
      head.take(voucher);
      // Replaces the bill number that fill put there, so each row names its own voucher.
      head.set("sheetno", voucher[side.voucherNumber]);
      for (const Row& line : linesOfVoucher(database, side, voucher)) rows.append(head).take(line);
    }
  }
  return rows;
}

RowSet settlements(Database& database, const Side& side, const Period& dates) {
  Related bills(database, side.bills);
  Related partners(database, side.partners);
  // The return type is spelled out because a plain lambda would return a copy of the row.
  const auto partnerOf = [&](const Row& line) -> const Row& {
    return partners({bills({line["帳單編號"]})[side.partnerCode]});
  };
  RowSet lines =
      database.from(side.billLines)
          .where(field(side.lineDate).isSet() && field(side.lineDate).between(dates.first, dates.last))
          .orderBy({side.lineDate, "帳單編號", "項次"})
          .all();
  // Lines whose bill is gone are left out on both sides. A missing partner removes a collection
  // line, while a payment line stays and shows a blank name.
  lines.removeIf([&](const Row& line) {
    return bills({line["帳單編號"]}).id() == 0 || (side.isSales && partnerOf(line).id() == 0);
  });
  return lines.extended(
      {C(side.partnerKind, 16)}, [&](Row& line) { line.set(side.partnerKind, partnerOf(line)["簡稱"]); });
}

}  // namespace qorin::billing
