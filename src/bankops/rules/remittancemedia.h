#pragma once

#include "shell/rules/media.h"

namespace qorin::bankops {

/// The diskette of these remittances, which come in number order: rmt0.dat and rmtedi.dat.
/// Every fault of every remittance is logged; a batch with faults is not to be sent.
MediaBatch remittanceBatch(Database& database, RowSet remittances, Date 匯款日期, logerror& errors);

}  // namespace qorin::bankops
