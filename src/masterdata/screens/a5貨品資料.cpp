/*
 * Edits, browses and prints the goods in table pro. Prices are plain values in the edit boxes and
 * get their currency sign only in the browse grid. A name that is already taken brings a warning
 * but does not hold the user back.
 */
#include "masterdata/screens/a5貨品資料.h"

#include "masterdata/reports/goods.h"

namespace qorin::masterdata {
namespace {

GridColumn price(const char* name) {
  // The lambda keeps the pointer and not the text, so name must outlive the grid, as the string
  // literals passed below do.
  const auto withSign = [name](const Row& goods) { return "NT$" + goods.printed(name); };
  return GridColumn(name, withSign, 24).rightAligned();
}

}  // namespace

a5貨品資料::a5貨品資料(Context& context)
    : baseform(context, {.caption = "貨品資料", .dbf = "pro", .key = {"貨品編號"}, .使用權限系統編碼 = 5}) {
  editPage(
      "資料維護",
      {
          {keyBox("貨品編號:", "貨品編號")},
          {box("品名規格:", "品名規格").onLeave([this] { warnOfDuplicateName(); })},
          {combo("單位:", "單位").offering("c_unit", "單位").editable()},
          {box("進價:", "進價")},
          {box("單價:", "單價")},
      });
  browsePage("瀏覽", {"貨品編號", "品名規格", "單位", price("進價"), price("單價")});
  onPrint([this] { fnprint(prorpt(), [&] { return database().from("pro").all(); }); });
}

void a5貨品資料::warnOfDuplicateName() {
  // Tested only while appending, so leaving the name of a stored record does not warn.
  if (appendmode() && !row().isBlank("品名規格") && draft().isTaken({"品名規格"})) boxwow("此品名已建檔!");
}

}  // namespace qorin::masterdata
