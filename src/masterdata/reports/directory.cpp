/*
 * Supplies the rows and the layout of the bank branch list, grouped by bank. The group heading
 * prints 銀行全銜, which branchList() adds, so the report needs its rows.
 */
#include "masterdata/reports/directory.h"

#include "masterdata/rules/directory.h"

namespace qorin::masterdata {

RowSet branchList(Database& database) {
  Related banks(database, "bankall");
  RowSet branches =
      database.from("bankall1").where(field("銀行代號").isSet() && field("分行代號").isSet()).all();
  // An id of 0 marks a bank that bankall lacks; its branches are dropped before titles are filled
  // in.
  branches.removeIf([&](const Row& branch) { return banks({branch["銀行代號"]}).id() == 0; });
  return branches.extended({database.table("bankall").field("全銜").named("銀行全銜")}, [&](Row& branch) {
    branch.set("銀行全銜", banks({branch["銀行代號"]})["全銜"]);
  });
}

report::Report bankall() {
  const auto bank = [](const Row& branch) { return branch.text("銀行代號") + " " + branch.text("銀行全銜"); };
  return {.name = "bankall",
          .title = "國內銀行資料一覽表",
          .groups = {{.by = {"銀行代號"}, .heading = bank}},
          .columns = {{"行庫代號", branchCodeOf}, "分行名稱", {"分行全銜", "全銜"}, "電話"}};
}

}  // namespace qorin::masterdata
