#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "schema/schema.h"
#include "shell/rules/workstation.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << testing::PrintToString(bytes.toStdString());
}
QT_END_NAMESPACE

namespace qorin {
inline void PrintTo(const Decimal& number, std::ostream* out) { *out << number.toString().toStdString(); }
inline void PrintTo(const Date& date, std::ostream* out) {
  *out << '[' << date.printed().toStdString() << ']';
}
inline void PrintTo(const Value& value, std::ostream* out) { *out << value.printed().toStdString(); }
}  // namespace qorin

namespace qorin::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

MATCHER_P(Has, part, "holds " + testing::PrintToString(QString(part))) { return arg.contains(part); }

/// A freshly installed program folder with drives of its own, on 115/12/26 at 14:05:09.
class Office {
 public:
  Office();

  Database& db() { return station.database(); }
  /// Stores one row.
  Row add(const Name& table, const Assignments& values);
  void change(const Name& table, const Condition& which, const Assignments& values);
  /// The stored rows in key order, each as its printed fields joined by "|".
  QStringList stored(const Name& table, const Names& fields);
  /// Another workstation on the same folder.
  std::unique_ptr<Workstation> colleague();
  /// The real path of a drive path such as A:\trf8.dat.
  QString onDrive(const QString& path) const { return station.drives().resolve(path); }

  QTemporaryDir home;
  QDateTime now{{2026, 12, 26}, {14, 5, 9}};
  Workstation station;
};

class OfficeTest : public testing::Test, public Office {};

QStringList printedRows(const RowSet& rows, const Names& fields);
/// The message of the Refusal that the work throws; empty when it throws none.
QString refusalOf(const std::function<void()>& work);
/// Big5 bytes by the C library's converter, not ours.
QByteArray cp950(const QString& text);
/// What a program prints; it must succeed.
QString outputOf(const QString& program, const QStringList& arguments);
QString python(const QString& script, const QStringList& arguments);
/// The text of a PDF as laid out, runs of blanks folded into one and pages separated by form feeds.
QString pdfText(const QString& path);
/// Where pictures go; empty unless QORIN_PICTURES names a folder.
QString picturePath(const QString& name);
/// Keeps the first page as a picture, when pictures are asked for.
void picturePdf(const QString& path, const QString& name);

}  // namespace qorin::test
