#pragma once

#include "platform/store/database.h"
#include "platform/store/serial.h"

namespace qorin::bankops {

/// The next values of `匯款編號`, for the transaction that appends the remittances.
Serial remittanceNumbers(Database& database);

}  // namespace qorin::bankops
