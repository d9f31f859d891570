#include "bankops/rules/remittances.h"

namespace qorin::bankops {

Serial remittanceNumbers(Database& database) {
  database.requireTransaction();
  return {database.from("rmts"), "匯款編號"};
}

}  // namespace qorin::bankops
