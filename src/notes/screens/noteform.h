#pragma once

#include "notes/rules/received.h"
#include "shell/forms/baseform.h"

/// What the screens that edit notes have in common, here and where a bill is settled by a note.
namespace qorin::notes {

/// A screen whose row names a company account.
class AccountForm : public baseform {
 protected:
  AccountForm(Context& context, Settings settings, Name accountField);

  /// A read-only box with a field of the account.
  Item ofAccount(const QString& label, const Name& field);
  /// The name of the account's branch.
  Item accountBranch(const QString& label);
  GridColumn accountBranchColumn(const QString& heading);
  /// The box of a partner's code, with its lookup. Leaving it copies the partner's name, or a blank.
  Item partnerBox(const Name& kind, const Name& code, const Name& name);

 private:
  QString branchNameFor(const Row& row) const;

  Name accountField_;
};

/// A screen over `chki`. The table, its key and the serial that a new note gets are settled here.
class ReceivedNoteForm : public AccountForm {
 protected:
  ReceivedNoteForm(Context& context, Settings settings);

  /// Refuses the number of another note; a new note starts afresh when the box is left.
  Item noteNumberBox();
  /// What leaving an empty due date does to an empty expected cashing date.
  enum class EmptyDueDate { LeavesItEmpty, CountsAsPast };
  /// Leaving it fills an empty expected cashing date.
  Item dueDateBox(EmptyDueDate empty);
  /// With its lookup; an unknown account is emptied and keeps the focus.
  Item depositAccountBox();
  /// Ticking it marks the outcome; unticking it changes nothing else.
  Item outcomeTick(const Outcome& outcome);

  /// Whether leaving the number box empties the dates and flags.
  virtual bool startsAfresh() const { return appendmode(); }
};

/// A screen over `chko`. The table and its key are settled here, and save() gives a new note its serial
/// and advances its book, all in one transaction.
class IssuedNoteForm : public AccountForm {
 protected:
  IssuedNoteForm(Context& context, Settings settings);

  /// For a new row: offers the next numbers of the books, and starts the note from the one picked,
  /// dated today. False when none was.
  bool 付票編號();
  /// The frame with the ticks for cashed and void, which exclude each other.
  Item stateTicks(bool byTab = true);

  void duringsave() override;
  /// Tells the user when the note had to take another number than the one offered.
  void aftersave() override;

 private:
  QString offered_;
};

}  // namespace qorin::notes
