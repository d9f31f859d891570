#pragma once

#include <QString>

/// What the program and the outside check printer agree on, besides the tables chkfmt and chkdata.
namespace qorin::schema::chkprint {

inline const QString kLayoutFile = "c:\\chkfmt.dbf";
inline const QString kDataFile = "c:\\chkdata.dbf";
inline const QString kResultFile = "c:\\chkprint.ok";
/// How the result of a failed print begins.
inline const QByteArray kFailure = "BAD";

/// The fields of chkdata are all text; this is a flag that is set.
inline const QString kYes = "T";
inline const QString kNo = "F";

/// The layout for checks or promissory notes on forms of so many parts.
inline QString layoutName(const QString& kind, int parts) { return "沐銀" + kind + QString::number(parts); }
inline const QString kUsualFont = "細明體";

}  // namespace qorin::schema::chkprint
