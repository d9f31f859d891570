/*
 * Edits one row, and its lines where a view is given, as two copies: what was read and what it has
 * become. show() or startNew() sets both, and save() then runs in one transaction: a new row's
 * number, the caller's `during`, the row, and last the lines, which are replaced as a whole. The
 * lines as read are first compared with those stored now, so that someone else's change is not
 * overwritten. erase() deletes the row and its lines before `during` runs.
 */
#include "shell/rules/draft.h"

#include "platform/store/serial.h"
#include "shell/rules/routines.h"

namespace qorin {
namespace {

QString keyCaption(const Names& key) {
  QStringList names;
  for (const Name& name : key) names << (name == "username" ? "使用者名稱" : name.text());
  return names.join("、");
}

}  // namespace

// row_ is copied from unchanged_, so the class must go on declaring unchanged_ first.
Draft::Draft(Database& database, const Name& table, Names key, const Name& linesView)
    : database_(&database), key_(std::move(key)), unchanged_(database.table(table)), row_(unchanged_) {
  if (linesView.isEmpty()) return;
  view_ = schema::view(linesView);
  storedLines_ = lines_ = RowSet(database.table(view_->table));
}

Query Draft::linesOf(const Row& master) const {
  return database_->from(view_->table).where(field(view_->link) == master[view_->link]).orderBy({"項次"});
}

void Draft::show(const std::optional<Row>& stored) {
  // Without a stored row the lines are empty but keep their table, which hasLineField() still
  // asks.
  lines_ = storedLines_ = view_ && stored ? linesOf(*stored).all() : RowSet(lines_.table());
  row_ = unchanged_ = stored.value_or(Row(row_.table()));
  stored_ = stored;
  isNew_ = false;
}

// stored_ stays on the row shown before, so a new row is told by isNew_ alone.
void Draft::startNew(Row first) {
  row_ = unchanged_ = std::move(first);
  lines_.clear();
  storedLines_.clear();
  isNew_ = true;
}

void Draft::keepLines(Name criticalfield, int maxitemno) {
  criticalfield_ = std::move(criticalfield);
  maxitemno_ = maxitemno;
}

bool Draft::isKept(const Row& line) const {
  if (!criticalfield_.isEmpty()) return !line.isBlank(criticalfield_);
  // Even without a critical field, a line that was offered and never typed in is no line.
  const auto isFilled = [&](const Field& each) { return !line.isBlank(each.name); };
  return line.id() != 0 || std::ranges::any_of(line.table().without({view_->link, "項次"}), isFilled);
}

RowSet Draft::keptLines() const {
  RowSet kept = lines_.filtered([this](const Row& line) { return isKept(line); });
  // Counted after the unkept lines are gone: of five lines with one blank and a limit of 3, four
  // are left and the last is cut.
  if (maxitemno_ > 0 && kept.size() > maxitemno_) kept.remove(maxitemno_, kept.size() - maxitemno_);
  return kept;
}

bool Draft::isBlank(const Names& fields) const {
  return std::ranges::all_of(fields, [&](const Name& name) { return row_.isBlank(name); });
}

bool Draft::isTaken(const Names& fields) const {
  // A stored row would find itself in the table, so unchanged values are answered without a query.
  if (!isNew_ && stored_ && stored_->values(fields) == row_.values(fields)) return false;
  return database_->from(row_.table().name()).where(keyIs(fields, row_.values(fields))).exists();
}

Row Draft::write() const {
  if (isBlank(key_)) throw Refusal(keyCaption(key_) + "不可空白");
  if (isTaken(key_)) throw Refusal(takenKeyMessage(row_, key_));
  if (!isNew_) database_->update(*stored_, row_);
  Row written = isNew_ ? database_->insert(row_) : database_->reread(*stored_).value();
  if (view_) writeLines(written);
  return written;
}

void Draft::number(const Saving& saving) {
  const Name key = key_.front();
  const auto next = [&] {
    return saving.newcode ? saving.newcode() : Serial(database_->from(row_.table().name()), key).next();
  };
  const bool isProposal =
      saving.numbering == Numbering::Proposed && (row_[key] == Value(saving.proposed) || row_.isBlank(key));
  // Offered 0012 and still holding it, or blanked, the row takes another number once 0012 is
  // taken. A number typed over the offer is left alone, and write() refuses it if it is taken.
  const bool isLost = isProposal && (row_.isBlank(key) || isTaken(key_));
  if (saving.numbering == Numbering::AtSave || isLost) row_.set(key, next());
}

Row Draft::save(const Saving& saving) {
  // number() writes into row_, and a failed save must not leave that number behind.
  const Row typed = row_;
  try {
    // The number is taken inside the transaction, or two workstations could take the same one.
    Transaction transaction(*database_);
    if (isNew_) number(saving);
    if (saving.during) saving.during();
    Row written = write();
    transaction.commit();
    return written;
  } catch (const Conflict&) {
    // Kept, the edits would be refused again at every save: the draft stands on the row as it is stored
    // now, or on none when it is gone. A new row was read from nowhere, and keeps what was typed.
    if (isNew_) {
      row_ = typed;
    } else {
      show(database_->reread(*stored_));
    }
    throw;
  } catch (...) {
    row_ = typed;
    throw;
  }
}

Row Draft::erase(const std::function<void(const Row& deleted)>& during) {
  // value() throws when no row is stored, before a transaction opens.
  const Row deleted = stored_.value();
  Transaction transaction(*database_);
  remove();
  if (during) during(deleted);
  transaction.commit();
  return deleted;
}

void Draft::writeLines(const Row& master) const {
  RowSet lines = keptLines();
  for (Row& line : lines) line.set(view_->link, master[view_->link]);
  if (!isNew_) {
    if (linesOf(*stored_).all() != storedLines_) throw Conflict();
    if (lines == storedLines_) return;
    // Cleared under the old link value here and under the new one below, since an edit may have
    // changed it.
    linesOf(*stored_).remove();
  }
  // Lines that an earlier owner of the key left behind must not join this row.
  linesOf(master).remove();
  database_->insertAll(view_->table, lines);
}

void Draft::remove() const {
  database_->remove(stored_.value());
  if (view_) linesOf(*stored_).remove();
}

QString takenKeyMessage(const Row& row, const Names& key) {
  QStringList values;
  for (const Name& name : key) values << row.printed(name);
  return keyCaption(key) + "已存在, 不可重複: " + values.join(u' ');
}

QString newkeycode(const Query& rows, const Name& key, Date date) {
  // The prefix is cut from the date, so there is no number without one.
  if (date.isEmpty()) throw Refusal("日期不可空白");
  return Serial(rows, key, todate(date).mid(2, 4)).next();
}

}  // namespace qorin
