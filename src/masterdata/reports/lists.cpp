/*
 * Pairs functions that fetch rows with layouts that print them, for bank accounts, companies,
 * customers, suppliers and a telephone book. The fetching side adds fields from other tables, such
 * as 說明 for accounts or 存款帳號 for companies, and the layouts name these fields, so each layout
 * belongs with the rows made for it. All layouts share the landscape page of wideList().
 */
#include "masterdata/reports/lists.h"

#include "masterdata/rules/directory.h"
#include "schema/schema.h"

namespace qorin::masterdata {
namespace {

/// The fields that are filled, one under the other.
report::Column stacked(const QString& heading, const Names& fields) {
  // Copies the names, because the column is printed after this call has ended. Blank fields leave
  // no gap: with the first and third of three telephones filled, two lines appear.
  return {heading, [fields](const Row& row) {
            QStringList lines;
            for (const Name& name : fields) {
              if (!row.isBlank(name)) lines << row.printed(name);
            }
            return lines.join(u'\n');
          }};
}

/// Telephones, one under the other, each on one line.
report::Column phones(const QString& heading, const Names& fields) {
  return stacked(heading, fields).unbroken();
}

report::Column closingDay() { return stacked("結帳日", {"結帳日期"}).aligned(Qt::AlignHCenter); }

report::Report wideList(const QString& name, const QString& title, std::vector<report::Column> columns) {
  return {.name = name,
          .title = title,
          .orientation = QPageLayout::Landscape,
          .points = 9,
          .columns = std::move(columns)};
}

}  // namespace

RowSet accountList(Database& database) {
  // Accounts without 編號 are left out of the list.
  const RowSet accounts = database.from("bank").where(field("編號").isSet()).all();
  return withBranchNames(database, accounts, "行庫代號", "行庫名稱")
      .extended({schema::fieldOf("c_bank", "說明")}, [&](Row& account) {
        // The first kind that matches gives the description; without a match the account stays
        // listed and 說明 is not set.
        if (const auto kind = database.from("c_bank").where(field("存款類型") == account["存款類別"]).first())
          account.set("說明", (*kind)["說明"]);
      });
}

report::Report bankrpt() {
  return wideList(
      "bank", "公司往來銀行帳號一覽表",
      {"編號", "行庫代號", "行庫名稱", "存款帳號", stacked("戶名 / 英文抬頭", {"戶名", "英文抬頭"}),
       "存款類別", "說明", "票貼帳戶"});
}

RowSet companiesWithAccounts(Database& database) {
  // A company whose 付票銀行編號 finds no account stays in the list with blank account fields. This step
  // must precede withBranchNames(), which looks up the 行庫代號 taken here.
  const RowSet companies = database.from("own").all().extended(
      database.table("bank").only({"行庫代號", "存款帳號"}),
      [&](Row& company) { company.take(database.findOrBlank("bank", {company["付票銀行編號"]})); });
  return withBranchNames(database, companies, "行庫代號");
}

report::Report ownrpt() {
  return wideList(
      "ownrpt", "公司資料一覽表",
      {{"編號", "公司編號"},
       {"簡稱", "公司簡稱"},
       stacked("公司名稱 / 地址", {"公司名稱", "英文名稱", "公司地址"}),
       "統一編號",
       "負責人",
       phones("電話", {"電話一", "電話二", "電話三"}),
       phones("傳真機", {"傳真機"}),
       stacked("存款銀行 / 帳號", {"行庫代號", "分行名稱", "存款帳號"}),
       {"稽徵機關", "所得稅稽徵機關"},
       {"媒體代號", "所得稅媒體代號"}});
}

RowSet customerList(Database& database) {
  return withBranchNames(database, database.from("cus").all(), "付款行庫");
}

report::Report cusrpt1() {
  return wideList(
      "cusrpt1", "客戶資料一覽表",
      {"客戶編號", "簡稱",
       // The address under its postal code, and the people one above the other, leave the address
       // room enough for its line.
       stacked("公司全銜 / 郵遞區號 / 地址", {"公司全銜", "郵遞區號", "公司地址"}),
       stacked("統一編號 / 聯式", {"統一編號", "發票聯式"}), stacked("負責人 / 聯絡人", {"負責人", "連絡人"}),
       phones("電話", {"電話1", "電話2", "電話3"}), phones("傳真", {"傳真"}), closingDay(), "付款方式",
       stacked("付款行庫 / 帳號", {"付款行庫", "分行名稱", "付款帳號"})});
}

RowSet telephoneBook(Database& database) {
  // Gathers the branches by customer in one pass, in the order of 項次, so that the loop over
  // customers needs no query of its own.
  QHash<QString, QStringList> branches;
  database.from("cusdept").where(field("分支機構").isSet()).orderBy({"項次"}).forEach([&](const Row& line) {
    branches[line.text("客戶編號")] << line.text("分支機構");
  });
  // The rows have the fields of a customer plus 分支機構, which comes from cusdept.
  RowSet book(database.table("cus").fields() + Fields{schema::fieldOf("cusdept", "分支機構")});
  for (const Row& customer : database.from("cus").all()) {
    // One row is made per branch, so three branches give three rows. The default list holds one
    // empty string rather than nothing, which gives a customer without branches a single row.
    for (const QString& branch : branches.value(customer.text("客戶編號"), {QString()}))
      book.append(customer).set("分支機構", branch);
  }
  return book;
}

report::Report cusrpt2() {
  return wideList(
      "cusrpt2", "客戶電話簿",
      {"客戶編號",
       "簡稱",
       "分支機構",
       {"聯絡人", "連絡人"},
       {"電話一", "電話1"},
       {"電話二", "電話2"},
       {"電話三", "電話3"},
       "傳真"});
}

RowSet supplierList(Database& database) {
  return withBranchNames(database, database.from("sup").all(), "付款行庫");
}

// The contact's field is 聯絡人 here but 連絡人 in the customer layouts, so column lists can't be copied
// between them unchanged.
report::Report suprpt() {
  return wideList(
      "sup", "廠商資料一覽表",
      {"廠商編號", "簡稱", stacked("公司全銜 / 地址", {"公司全銜", "公司地址"}),
       stacked("寄帳單地址", {"郵遞區號", "寄帳單地址"}), "統一編號",
       stacked("負責人 / 聯絡人", {"負責人", "聯絡人"}), phones("電話", {"電話1", "電話2"}),
       phones("傳真", {"傳真"}), closingDay(), "付款方式",
       stacked("付款行庫 / 帳號", {"付款行庫", "分行名稱", "付款帳號"})});
}

}  // namespace qorin::masterdata
