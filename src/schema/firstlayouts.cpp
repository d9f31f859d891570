#include "schema/chkprint.h"
#include "schema/firstrows.h"
#include "schema/schema.h"

// A form is 8.5 by 10 inches and holds up to three parts of 84 mm, one below the other: the note with
// its stub on the left, the receipt, and the voucher lines. A row's sheet is the part that it is on.
namespace qorin::schema {
namespace {

struct Placement {
  Name dataitem;
  int x;
  int y;
  int fontsize;
  bool fontbold = false;
};
using Part = std::vector<Placement>;

// clang-format off
Part noteWithStub(const QString& kind) {
  Part part = {
      {"票據號碼", 14, 10, 9}, {"開票日期", 14, 17, 9}, {"票到日期", 14, 23, 9},
      {"收票人小1", 14, 31, 9}, {"收票人小2", 14, 35, 9}, {"收票人小3", 14, 39, 9}, {"收票人小4", 14, 43, 9},
      {"票據金額", 14, 51, 9, true},
      {"付款內容1", 14, 59, 9}, {"付款內容2", 14, 63, 9}, {"付款內容3", 14, 67, 9}, {"付款內容4", 14, 71, 9},

      {"劃線", 54, 5, 12}, {"票據號碼", 76, 9, 10}, {"存款帳號", 76, 14, 10},
      {"票到期年", 152, 12, 12}, {"票到期月", 172, 12, 12}, {"票到期日", 188, 12, 12},
      {"收票人", 76, 26, 12}, {"新臺幣", 76, 37, 14, true}, {"票據金額", 164, 47, 12, true},
      {"銀行名稱", 76, 55, 9}, {"行庫代號", 76, 59, 9}, {"禁止背書", 76, 70, 12, true},
      {"戶名", 132, 58, 10}, {"英文抬頭", 132, 63, 7},
  };
  // A check bears only the day on which it may be presented; a promissory note also its issue date.
  if (kind == "本票") part.insert(part.end(), {{"開票年", 152, 73, 12}, {"開票月", 172, 73, 12}, {"開票日", 188, 73, 12}});
  return part;
}

Part receipt() {
  return {
      {"郵遞區號", 22, 94, 11}, {"地址1", 22, 100, 11}, {"地址2", 22, 105, 11},
      {"收票人1", 22, 114, 12, true}, {"收票人2", 22, 120, 12, true},
      {"銀行名稱", 22, 134, 10}, {"票據號碼", 76, 134, 10}, {"票到日期", 116, 134, 10}, {"簽回金額", 164, 134, 10, true},
      {"付款內容", 22, 142, 10}, {"簽回戶名", 132, 152, 10}, {"簽回英文", 132, 157, 7},
  };
}
// clang-format on

Part voucherLines() {
  constexpr int kLinesInColumn = 8;
  Part part = {{"收票人代號", 22, 177, 10}, {"收票人", 40, 177, 10}, {"付款合計", 164, 240, 10, true}};
  for (int line = 0; line < 2 * kLinesInColumn; ++line) {
    part.push_back({numbered("item", line + 1), line < kLinesInColumn ? 22 : 116,
                    187 + 6 * (line % kLinesInColumn), 10});
  }
  return part;
}

void addPart(Database& checks, const QString& layout, int sheetno, const Part& part) {
  for (const Placement& item : part) {
    checks.insert(
        "chkfmt",
        {{"格式名稱", layout},
         {"sheetno", sheetno},
         {"itemno", table("chkdata").indexOf(item.dataitem) + 1},
         {"dataitem", item.dataitem.text()},
         {"x", item.x},
         {"y", item.y},
         {"fontname", chkprint::kUsualFont},
         {"fontsize", item.fontsize},
         {"fontbold", item.fontbold}});
  }
}

}  // namespace

void addFirstCheckLayouts(Database& checks) {
  Transaction transaction(checks);
  for (const QString kind : {"支票", "本票"}) {
    const Part parts[] = {noteWithStub(kind), receipt(), voucherLines()};
    for (int count = 1; count <= int(std::size(parts)); ++count) {
      for (int sheet = 1; sheet <= count; ++sheet)
        addPart(checks, chkprint::layoutName(kind, count), sheet, parts[sheet - 1]);
    }
  }
  transaction.commit();
}

}  // namespace qorin::schema
