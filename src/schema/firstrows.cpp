/*
 * Fills a new main database with its starting rows and builds the sample bank directory.
 * addFirstRows runs the sections in one transaction and commits only after the last, so the rows
 * arrive together. Most rows are written by position through add, which ties the lists here to the
 * field order in tables.cpp and layouts.cpp. The directory has one source: sampleDirectory builds
 * it and addDirectory splits it over two tables.
 */
#include "schema/firstrows.h"

#include "schema/schema.h"

namespace qorin::schema {
namespace {

// The first value goes into the first field and so on; fields past the end of a list keep what the
// blank row holds. Moving a field in a table's declaration therefore shifts the values given here.
void add(Database& database, const Name& name, const std::vector<Values>& rows) {
  for (const Values& values : rows) {
    Row row = database.blank(name);
    for (int index = 0; const Value& value : values) row.setAt(index++, value);
    database.insert(row);
  }
}

void addSettingsAndSupervisor(Database& main) {
  main.insert(
      "cfg",
      {{"menuname", "menu"},
       {"年度4位數", true},
       {"媒體中文內碼", 1},
       {"間隔日", 1},
       {"手續費", 30},
       {"支票聯式", 1},
       {"非固定薪資稅率", 0.05_d},
       {"UPG稅額", true}});
  Row supervisor(table("user"), {{"username", kSupervisor}, {"cname", "系統管理員"}});
  for (int right = 1; right <= kStoredRights; ++right) supervisor.set(numbered("sys", right), 1);
  main.insert(supervisor);
}

void addCodes(Database& main) {
  // clang-format off
  add(main, "_code", {{"c_unit", "貨品單位"}, {"c_bank", "存款類型"}, {"c_dept", "部門"}, {"c_edu", "學歷"}, {"c_family", "眷屬稱謂"}});
  add(main, "c_unit", {{"個"}, {"件"}, {"箱"}, {"台"}, {"組"}, {"公斤"}, {"公尺"}, {"式"}});
  add(main, "c_bank", {{"支存", "支票存款"}, {"活存", "活期存款"}});
  add(main, "c_dept", {{"01", "管理部"}, {"02", "財務部"}, {"03", "業務部"}, {"04", "生產部"}});
  add(main, "c_edu", {{"博士"}, {"碩士"}, {"大學"}, {"專科"}, {"高中職"}, {"國中"}, {"國小"}});
  add(main, "c_family", {{"1", "配偶"}, {"2", "父母"}, {"3", "子女"}, {"4", "祖父母"}, {"5", "孫子女"}});
  add(main, "partner", {{"客戶", true}, {"廠商", true}, {"員工", true}});
  add(main, "c_media", {{"薪資", "入帳"}, {"應付帳款", "入帳"}});
  // clang-format on
}

void addDirectory(Database& main) {
  for (const Row& record : sampleDirectory()) {
    // A record without a branch code stands for the bank itself and goes to bankall; the others go
    // to bankall1.
    if (record.isBlank("branch")) {
      add(main, "bankall", {record.values({"bank", "shortname", "title"})});
    } else {
      // The names are listed in the field order of bankall1, with the telephone added last because
      // it is reformatted first.
      Values branch = record.values({"bank", "branch", "shortname", "title"});
      branch.emplace_back(directoryTelephone(record.text("tel")));
      add(main, "bankall1", {branch});
    }
  }
}

void addSalarySlots(Database& main) {
  const auto addGroup =
      [&](const char* prefix, int count, const QStringList& names, bool fixed, bool deduction) {
        for (int number = 1; number <= count; ++number) {
          // QStringList::value gives an empty string past the end of the list, so unnamed slots
          // still get their subj row: basic04 to basic16 have a code but no name.
          const QString name = names.value(number - 1);
          add(main, "subj", {{numbered(prefix, number).text(), name, name == "伙食津貼", fixed, deduction}});
        }
      };
  addGroup("basic", kBasicSlots, {"本薪", "職務加給", "伙食津貼"}, true, false);
  addGroup("plus", kPlusSlots, {"獎金"}, false, false);
  addGroup("minus", kMinusSlots, {"請假扣款"}, false, true);
}

// The monthly withholding of ROC 115 for the lowest salary of the bracket that ends at `bound`.
qint64 monthlyWithholding(qint64 bound, int dependants) {
  struct Band {
    qint64 from;
    int percent;
  };
  static constexpr Band kBandsFromTop[] = {
      {5'190'000, 40}, {2'770'000, 30}, {1'380'000, 20}, {610'000, 12}, {0, 5}};
  constexpr qint64 kExemption = 101'000;
  constexpr qint64 kDeductions = 499'000;
  constexpr qint64 kNotWithheldUpTo = 2'000;
  // Brackets are 500 wide, so the lowest salary is 499 below the bound. For 120,000 and no
  // dependants this is 12 * 119,501 - 101,000 - 499,000 = 834,012.
  qint64 taxable = 12 * (bound - 499) - kExemption * (dependants + 1) - kDeductions;
  qint64 yearlyCents = 0;
  // Runs from the top band down, taxing the part above each threshold and then cutting the income
  // to it. 834,012 gives 224,012 * 12 plus 610,000 * 5, or 5,738,144 hundredths. Income of zero or
  // less enters no band and leaves the tax at 0.
  for (const Band& band : kBandsFromTop) {
    if (taxable <= band.from) continue;
    yearlyCents += (taxable - band.from) * band.percent;
    taxable = band.from;
  }
  // Each division drops its remainder, so the order counts: 5,738,144 becomes 57,381, then 4,781 a
  // month, then 4,780 in whole tens.
  const qint64 monthly = yearlyCents / 100 / 12 / 10 * 10;
  return monthly <= kNotWithheldUpTo ? 0 : monthly;
}

void addWithholdingTable(Database& main) {
  RowSet brackets(table("montax"));
  // Both ends are included, which makes 841 brackets, each with columns for 0 to 11 dependants.
  for (qint64 bound = 80'000; bound <= 500'000; bound += 500) {
    Row& bracket = brackets.append({{"月薪所得", bound}});
    for (int n = 0; n <= kMostDependants; ++n) bracket.set(dependantsColumn(n), monthlyWithholding(bound, n));
  }
  main.insertAll("montax", brackets);
}

}  // namespace

RowSet sampleDirectory() {
  const QString home = kHomeBank;
  // clang-format off
  const std::vector<Values> records = {
      {"881", "",     "青嶼銀行",         "青嶼商業銀行",           "台北市松山區晨光路 20 號",   "02 25550200"},
      {"881", "0017", "青嶼銀行營業部",   "青嶼商業銀行營業部",     "台北市松山區晨光路 20 號",   "02 25550201"},
      {"881", "0028", "青嶼銀行新竹分行", "青嶼商業銀行新竹分行",   "新竹市東區竹影街 8 號",      "03 5550202"},
      {"882", "",     "禾川銀行",         "禾川商業銀行",           "台南市中西區稻香路 66 號",   "06 2550300"},
      {"882", "0015", "禾川銀行營業部",   "禾川商業銀行營業部",     "台南市中西區稻香路 66 號",   "06 2550301"},
      {home,  "",     "岱沐商銀",         "岱沐商業銀行",           "台北市中山區晴簷路 1 號",    "02 25550100"},
      {home,  "0010", "岱沐商銀營業部",   "岱沐商業銀行營業部",     "台北市中山區晴簷路 1 號",    "02 25550101"},
      {home,  "0021", "岱沐商銀台中分行", "岱沐商業銀行台中分行",   "台中市西區杜鵑路 88 號",     "04 22550102"},
      {home,  "0032", "岱沐商銀高雄分行", "岱沐商業銀行高雄分行",   "高雄市苓雅區海晴街 168 號",  "07 3550103"},
  };
  // clang-format on
  RowSet directory(table("bif"));
  // Values follow the field order of bif: bank, branch, short name, title, address, telephone.
  for (const Values& values : records) {
    Row& record = directory.append();
    for (int index = 0; const Value& value : values) record.setAt(index++, value);
  }
  return directory;
}

void addFirstRows(Database& main) {
  Transaction transaction(main);
  addSettingsAndSupervisor(main);
  addCodes(main);
  addDirectory(main);
  addSalarySlots(main);
  addWithholdingTable(main);
  transaction.commit();
}

}  // namespace qorin::schema
