#pragma once

#include "platform/store/database.h"

namespace qorin {

/// A kind of media transaction.
struct MediaKind {
  const char* code;
  const char* name;
  const char* table;  ///< Holds the rows that carry the transaction's number.
  bool isDiskette;    ///< A diskette can be restored, an import cannot.
};

inline constexpr MediaKind kRMT0{"RMT0", "匯款作業", "rmts", true};
inline constexpr MediaKind kMEDIA8{"MEDIA8", "轉帳作業", "medias", true};
inline constexpr MediaKind kTRF8{"TRF8", "代收票據", "chki", true};
inline constexpr MediaKind kTRF9{"TRF9", "代收票據銷帳", "trcnl", false};
inline constexpr MediaKind kUSRDK{"USRDK", "票據銷帳", "cnl", false};
inline constexpr MediaKind kMediaKinds[] = {kRMT0, kMEDIA8, kTRF8, kTRF9, kUSRDK};

/// Appends a row to the log, in the caller's transaction, and answers its number: 0001 to 9999,
/// then A000 to Z999.
QString logTransaction(Database& database, const MediaKind& kind, const QDateTime& now);

}  // namespace qorin
