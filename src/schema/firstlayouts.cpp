#include "schema/firstrows.h"
#include "schema/schema.h"

namespace qorin::schema {
namespace {

struct Placement {
  const char* dataitem;
  int x;
  int y;
  int fontsize = 12;
};

constexpr Placement kFace[] = {
    {"票到期年", 140, 14}, {"票到期月", 162, 14}, {"票到期日", 178, 14}, {"收票人", 70, 28},
    {"新臺幣", 70, 40},    {"票據金額", 160, 50}, {"禁止背書", 70, 62},  {"劃線", 46, 4},
};

}  // namespace

void addFirstCheckLayouts(Database& checks) {
  Transaction transaction(checks);
  for (const QString kind : {"支票", "本票"}) {
    for (int parts = 1; parts <= 3; ++parts) {
      for (const Placement& item : kFace) {
        checks.insert(
            "chkfmt",
            {{"格式名稱", "沐銀" + kind + QString::number(parts)},
             {"sheetno", 1},
             {"itemno", table("chkdata").indexOf(item.dataitem) + 1},
             {"dataitem", item.dataitem},
             {"x", item.x},
             {"y", item.y},
             {"fontname", "細明體"},
             {"fontsize", item.fontsize}});
      }
    }
  }
  transaction.commit();
}

}  // namespace qorin::schema
