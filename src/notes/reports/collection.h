#pragma once

#include "platform/report/report.h"

/// The papers that go to the bank with a diskette of notes.
namespace qorin::notes {

/// The collection list, over submittedRecords().
report::Report trf8(const QString& bankName);

/// The discount application, over discountedNotes(): one for each day and account.
report::Report 票貼申請書沐銀(const QString& bankName);
inline constexpr int kApplicationCopies = 4;

}  // namespace qorin::notes
