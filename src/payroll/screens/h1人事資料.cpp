/*
 * Maintains one personnel record per row of emp, with the dependants on a second page and a list
 * for browsing on a third. The constructor lays out the pages and takes the rows of the first from
 * personalData(). Leaving the ID box or the contact address box runs a check or a copy on the
 * current row. A save or delete only marks the screen as touched, and closing it then rebuilds the
 * employee partner index, once for however many rows were changed.
 */
#include "payroll/screens/h1人事資料.h"

#include "masterdata/rules/masters.h"
#include "masterdata/screens/lookups.h"
#include "payroll/rules/employees.h"
#include "payroll/screens/h1人事資料列印.h"
#include "payroll/screens/rights.h"
#include "shell/dialogs/getlist.h"

namespace qorin::payroll {

h1人事資料::h1人事資料(Context& context)
    : EmployeeForm(
          context,
          {.caption = "人事資料",
           .dbf = "emp",
           .key = {"員工代號"},
           .使用權限系統編碼 = kPersonnelRight,
           .cviews = "家屬view",
           .closeBox = false}) {
  content({{keyBox("員工代號:", "員工代號"), box("姓名:", "姓名"), nameSearchButton()}});
  editPage("基本資料", personalData());
  grid1* dependants = dependantsGrid(
      {box("出生日期", "出生日期"),
       box("稱謂-F1", "稱謂").inputMethod(false).lookup(masterdata::helpfamily(*this)),
       relatedColumn("稱謂說明", "c_family", {"稱謂"}, "名稱")});
  editPage("健保眷屬資料",
           {{caption("眷屬資料:"), caption("F4.項次刪除")}, {dependants}, {memo("人事記錄:", "人事記錄")}});
  browsePage(
      "基本資料瀏覽",
      {"員工代號", "姓名", "身份證字號", "性別", "已婚", "血型", "出生日期", "學歷", "籍貫", "到職日期",
       "離職日期", relatedColumn("現任部門", "c_dept", {"現任部門"}, "部門名稱"), "現任職稱", "連絡地址",
       "戶籍地址", "電話1", "人事記錄", "電話2"});
  onPrint([this] { h1人事資料列印(this->context()).exec(); });
}

Rows h1人事資料::personalData() {
  const auto codes = [this](const QString& title, const Name& table, const Names& columns) {
    // The inner lambda copies title, table and columns, because the references it was built from
    // end with this call.
    return help(*this, [=, this] { return PickList{title, database().from(table), columns}; });
  };
  return {
      {box("身份證字號:", "身份證字號").onLeave([this] { return checkId(); }),
       combo("性別:", "性別").offering(QStringList{"男", "女"}), check("已婚", "已婚"),
       combo("血型:", "血型").offering(QStringList{"O", "A", "B", "AB", "RH陰", "RH陽"}).withBlank()},
      {box("出生日期:", "出生日期"), box("籍貫:", "籍貫"), combo("學歷:", "學歷").offering("c_edu", "學歷")},
      {box("到職日期:", "到職日期"), box("離職日期:", "離職日期")},
      {box("現任部門:", "現任部門")
           .inputMethod(false)
           .lookup(codes("部門", "c_dept", {"部門代號", "部門名稱"})),
       related("", "c_dept", {"現任部門"}, "部門名稱"), box("現任職稱:", "現任職稱")},
      {box("連絡地址:", "連絡地址").onLeave([this] { offerContactAddress(); })},
      {box("戶籍地址:", "戶籍地址")},
      {box("電話一:", "電話1").inputMethod(false), box("電話二:", "電話2").inputMethod(false),
       box("郵遞區號:", "郵遞區號").mask("XXX-XX")},
      {box("公司編號:", "公司編號").lookup(codes("公司基本資料", "own", {"公司編號", "公司簡稱"})),
       related("", "own", {"公司編號"}, "公司簡稱")},
  };
}

bool h1人事資料::checkId() {
  // Taken before acceptNationalId() is handed the row, so that the refusal quotes the entry as it
  // was typed.
  const QString typed = row().text("身份證字號");
  return acceptNationalId(row()) || refuse("身份證" + typed + "錯誤");
}

void h1人事資料::offerContactAddress() {
  // Fills only a blank 戶籍地址, so an address already entered is kept. Once it is filled, a later
  // change of 連絡地址 no longer carries over.
  if (row().isBlank("戶籍地址")) row().set("戶籍地址", row()["連絡地址"]);
}

void h1人事資料::closed() {
  if (touched_) masterdata::rebuildPartners(database(), masterdata::PartnerIndex::Employees);
}

}  // namespace qorin::payroll
