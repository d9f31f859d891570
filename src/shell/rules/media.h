#pragma once

#include "platform/files/fixedwidth.h"
#include "shell/rules/logerror.h"
#include "shell/rules/medialog.h"
#include "shell/rules/workstation.h"

namespace qorin {

struct MediaFile {
  QString name;
  RowSet records;
};

/// Everything that one diskette takes.
struct MediaBatch {
  MediaKind kind;
  RowSet rows;  ///< The ticked rows as they were listed, with every field of the kind's table.
  std::vector<MediaFile> files;
  Assignments stamps;  ///< Set on each row besides `已存入磁片` and `交易號碼`.
};

/// Writes the files to the root of the drive, logs the transaction and stamps the rows: all of it or
/// nothing. Answers the transaction's number; none, with the rows named in `errors`, when a row is
/// no longer as it was listed. A failure of the drive or the database is refused.
std::optional<QString> sendMedia(
    Workstation& station, const MediaBatch& batch, QChar drive, logerror& errors);

/// Copies a finished file of the program folder to the root of the drive.
void copytodisk(Workstation& station, const QString& fileName, QChar drive);

/// The records of a return file such as A:\trf9.dat, converted from the association code while the
/// settings ask for that.
RowSet copyfrom(Workstation& station, const QString& path, const Table& layout,
                const fixedwidth::Skipped& skipped = {});

/// Fills one record of a media file. What a record cannot carry is logged under the subject.
class RecordWriter {
 public:
  RecordWriter(Row& record, QString subject, logerror& errors)
      : record_(record), subject_(std::move(subject)), errors_(errors) {}

  /// Cut at the field's width.
  RecordWriter& text(const Name& field, const QString& text);
  /// Zero-filled over the field's width, with implied decimals.
  RecordWriter& amount(const Name& field, Decimal amount, int decimals = 2);
  /// Filled with zeros on the left; never cut.
  RecordWriter& zeroFilled(const Name& field, const QString& text);
  /// As many of the last digits of the ROC date as the field has room for.
  RecordWriter& date(const Name& field, Date date);

 private:
  RecordWriter& put(const Name& field, const std::optional<QString>& text, const char* otherwise);

  Row& record_;
  QString subject_;
  logerror& errors_;
};

}  // namespace qorin
