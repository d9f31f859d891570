#pragma once

#include <functional>

#include "platform/store/database.h"
#include "schema/schema.h"

namespace qorin {

/// Where the key of a new row comes from.
enum class Numbering {
  Typed,
  AtSave,    ///< The next number, taken inside the save.
  Proposed,  ///< Shown from the start; if it is taken meanwhile, the save takes the next.
};

/// What a save does besides writing the draft, all of it inside the save's transaction.
struct Saving {
  Numbering numbering = Numbering::Typed;
  QString proposed;                  ///< The number that a new row was shown with.
  std::function<QString()> newcode;  ///< The next number; by default the key's next running number.
  std::function<void()> during;      ///< Checks and writes that belong with the row, before it is written.
};

/// A row being edited, with its lines: what was read, what it has become, and how it is written.
class Draft {
 public:
  Draft(Database& database, const Name& table, Names key, const Name& linesView = {});

  /// Drops every edit and stands on this stored row, or on none.
  void show(const std::optional<Row>& stored);
  /// Stands on a new row with these values.
  void startNew(Row first);
  /// The values that a new row holds so far are not the user's changes.
  void countAsUnchanged() { unchanged_ = row_; }

  bool isNew() const { return isNew_; }
  bool hasRow() const { return isNew_ || stored_.has_value(); }
  bool isChanged() const {
    return row_ != unchanged_ || (lines_ != storedLines_ && keptLines() != storedLines_);
  }
  /// As it was read; while a new row is typed, the row that was shown before.
  const std::optional<Row>& stored() const { return stored_; }
  Row& row() { return row_; }
  const Row& row() const { return row_; }
  RowSet& lines() { return lines_; }
  bool hasLineField(const Name& name) const { return lines_.table().has(name); }
  /// A line whose `criticalfield` is blank is not kept; nor are those past `maxitemno`, unless it is 0.
  void keepLines(Name criticalfield, int maxitemno);
  bool isKept(const Row& line) const;
  RowSet keptLines() const;

  bool isBlank(const Names& fields) const;
  /// Another stored row has the same values in these fields.
  bool isTaken(const Names& fields) const;

  /// A screen's save: one transaction in which a new row takes its number, `during` runs and the row is
  /// written. Answers the row as stored; when refused, the row is as it was, but for a row that someone
  /// else changed or deleted meanwhile (a Conflict): the draft then stands on it as stored now, or on none.
  Row save(const Saving& saving);
  /// A screen's delete: the stored row and its lines, with what `during` does, in one transaction.
  /// Answers the row that was deleted.
  Row erase(const std::function<void(const Row& deleted)>& during = {});

 private:
  /// Writes the row and its lines in the caller's transaction and answers the row as stored. Refused
  /// for a blank or taken key and for what someone else changed meanwhile. The draft stays as it is.
  Row write() const;
  /// Deletes the stored row and its lines in the caller's transaction.
  void remove() const;
  Query linesOf(const Row& master) const;
  void number(const Saving& saving);
  void writeLines(const Row& master) const;

  Database* database_;
  Names key_;
  std::optional<schema::View> view_;
  Name criticalfield_;
  int maxitemno_ = 0;
  bool isNew_ = false;
  std::optional<Row> stored_;
  Row unchanged_;
  Row row_;
  RowSet storedLines_;
  RowSet lines_;
};

/// "貨品編號已存在, 不可重複: A001"
QString takenKeyMessage(const Row& row, const Names& key);

/// The ROC year's last two digits, the month and the next free sequence of four digits.
QString newkeycode(const Query& rows, const Name& key, Date date);

}  // namespace qorin
