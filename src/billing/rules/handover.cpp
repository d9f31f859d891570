/*
 * Finds the payable lines that wait for the bank and turns the ticked ones into remittances or
 * transfers. Both jobs build a payment through Payments::of, so handOver can rebuild each row from
 * the stored data and compare it with what the user saw. Numbering, marking the lines and
 * inserting the payments share one transaction.
 */
#include "billing/rules/handover.h"

#include "bankops/rules/fees.h"
#include "bankops/rules/remittances.h"
#include "bankops/rules/transfers.h"
#include "billing/rules/bills.h"
#include "schema/schema.h"

namespace qorin::billing {
namespace {

// Both the listed rows and the lines in billpay1 carry these two fields, which is how handOver
// gets back from one to the other.
const Names kLineKey = {"帳單編號", "項次"};

/// Works out what a line would be paid with, from its bill, supplier and company.
class Payments {
 public:
  Payments(Database& database, Route route)
      : route_(route),
        bills_(database, "billpay"),
        suppliers_(database, "sup"),
        companies_(database, "own") {}

  const Table& structure() const {
    return schema::table(route_ == Route::Remittance ? "billpayr" : "billpayk");
  }

  /// None for a line that does not go this way.
  std::optional<Row> of(const Row& line) {
    const Row& bill = bills_({line["帳單編號"]});
    const Row& supplier = suppliers_({bill["廠商編號"]});
    // The bank pays out only positive amounts; a negative one would be marked handed over for good
    // and then refused when it is sent.
    if (bill.id() == 0 || supplier.isBlank("付款行庫") || line.number("轉帳匯款金額") <= 0)
      return std::nullopt;
    // A home branch goes by transfer and any other by remittance, so no line shows up under both
    // routes.
    if (schema::isHomeBranch(supplier.text("付款行庫")) != (route_ == Route::Transfer)) return std::nullopt;
    // Whatever is set from here on takes part in handOver's comparison, so a field added here also
    // makes a change to its source refuse the handover.
    Row payment(structure(),
                {{"帳單編號", line["帳單編號"]}, {"項次", line["項次"]}, {"統一編號", supplier["統一編號"]}});
    if (route_ == Route::Transfer) {
      payment.set(
          {{"轉帳人類別", "廠商"},
           {"轉帳人代號", supplier["廠商編號"]},
           {"轉帳戶名", supplier["公司全銜"]},
           {"轉帳帳號", bankops::transferAccount(supplier.text("付款帳號"))},
           {"交易金額", line["轉帳匯款金額"]},
           {"摘要", "應付帳款"},
           {"交易別", bankops::kCredit}});
      return payment;
    }
    const Row& company = companies_({bill["承辦公司"]});
    // The remittance names the company as applicant; a transfer is returned above without needing
    // it.
    if (company.id() == 0) return std::nullopt;
    payment.set(
        {{"收款人類別", "廠商"},
         {"收款人代號", supplier["廠商編號"]},
         {"收款人戶名", supplier["公司全銜"]},
         {"付款行庫", supplier["付款行庫"]},
         {"收款人帳號", supplier["付款帳號"]},
         {"匯款金額", line["轉帳匯款金額"]},
         {"申請人", company["公司名稱"]},
         {"備註", memoOf(bill, "月應付帳款,帳單編號:")}});
    return payment;
  }

 private:
  Route route_;
  Related bills_;
  Related suppliers_;
  Related companies_;
};

}  // namespace

RowSet waitingLines(Database& database, Route route) {
  Payments payments(database, route);
  RowSet waiting(payments.structure());
  for (const Row& line :
       database.from("billpay1").where(field("轉帳匯款金額") > 0 && field("已轉帳匯款").isBlank()).all()) {
    if (const auto payment = payments.of(line)) waiting.append(*payment);
  }
  return waiting;
}

void handOver(Database& database, Route route, const RowSet& ticked) {
  const bool remits = route == Route::Remittance;
  Transaction transaction(database);
  Payments payments(database, route);
  Serial numbers = remits ? bankops::remittanceNumbers(database) : bankops::transferNumbers(database);
  const Row settings = cfg(database);
  RowSet written(database.table(remits ? "rmts" : "medias"));
  // A copy, because the tick is cleared from it below.
  for (Row listed : ticked) {
    auto line = database.find("billpay1", listed.values(kLineKey));
    if (!line || line->flag("已轉帳匯款")) continue;
    // Payments::of never sets the tick, so leaving it in would make every row look changed.
    listed.clear("挑選");
    // Also differs when the line no longer yields a payment, for instance because the supplier's
    // branch was changed to the other route. A line listed at 1000 and now stored at 1200 refuses
    // the whole batch, as the throw comes before the commit.
    if (payments.of(*line) != listed) {
      throw Refusal("帳單 " + listed.text("帳單編號") + " 項次 " + listed.text("項次") +
                    " 的金額或廠商資料已在別處更改，請重新進入本作業.");
    }
    Row& payment = written.append(listed);
    // Taken after the checks, so lines that are passed over use up no number.
    payment.set(remits ? "匯款編號" : "轉帳編號", numbers.next());
    if (remits) bankops::charge(payment, bankops::handOverFees(settings, payment.number("匯款金額")));
    // This flag keeps the line out of waitingLines and makes a second handover pass over it.
    line->set("已轉帳匯款", true);
    database.update(*line);
  }
  database.insertAll(written.table().name(), written);
  transaction.commit();
}

}  // namespace qorin::billing
