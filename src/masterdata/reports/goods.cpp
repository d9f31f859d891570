/*
 * Lays out the goods list as five plain columns without groups.
 */
#include "masterdata/reports/goods.h"

namespace qorin::masterdata {

report::Report prorpt() {
  return {.name = "prorpt",
          .title = "貨品資料一覽表",
          .columns = {"貨品編號", "品名規格", "單位", "進價", "單價"}};
}

}  // namespace qorin::masterdata
