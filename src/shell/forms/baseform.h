#pragma once

#include "shell/forms/browser.h"
#include "shell/forms/grid1.h"

namespace qorin {

/// The button bar. A screen may relabel a button, give it other work, or hide it by emptying it.
struct txtbtns {
  struct Command {
    QString caption;
    Action click;
    bool writes = false;
  };
  Command cmdTop, cmdPrev, cmdNext, cmdEnd, cmdFind, cmdPrint, cmdNew, cmdSave, cmdDelete, cmdExit;
};

/// A maintenance screen: one row of a table at a time, with its lines, edited as a draft and written
/// as a whole. A screen adds its pages in its constructor and overrides the hooks it needs.
class baseform : public Form {
 public:
  /// AtSave takes newcode() inside the save; a lost Proposed number is replaced, and the save says so.
  using Numbering = qorin::Numbering;
  enum class Start { FirstRow, LastRow };

  struct Settings {
    QString caption;
    Name dbf;
    Names key;
    int 使用權限系統編碼 = 0;
    Name cviews;  ///< The view of its lines, if it has any.
    Numbering autoserialno = Numbering::Typed;
    Start start = Start::FirstRow;
    bool newWhenEmpty = true;
    bool autocarry = false;
    bool lockpages = true;  ///< False: the browse page stays open, and leaving a row writes it.
    bool check1 = false;    ///< Offers the tick that starts a new row after each save.
    bool buttonBar = true;
    Name newfocus;          ///< The key box, when not named.
    Condition restriction;  ///< Rows that fail it are never shown, whatever Find says.
    Fields variables;
    bool closeBox = true;
    bool setcentury = false;
  };

  baseform(Context& context, Settings settings);

  /// The row being edited; blank while there is none.
  Row& row() { return draft_.row(); }
  const Row& row() const { return draft_.row(); }
  bool hasRow() const { return draft_.hasRow(); }
  bool appendmode() const { return draft_.isNew(); }
  /// The user has changed the row or its lines, or is typing into them.
  virtual bool keypressed() const;

  virtual void newRow();
  /// False when it was refused.
  bool save();
  virtual void deleteRow();
  /// Drops the edits, and shows the row as it is stored now.
  void revert();
  void exit() { cancel(); }
  /// Warns of a value that another row has, and empties `emptied` (the last field when not named).
  bool keyvalid(const Names& fields, const Name& emptied = {});

  void reactivated() override;

 protected:
  int editPage(const QString& title, const Rows& rows) { return page(title, rows); }
  /// The last page: every row in a grid, with further rows of items below or above it if given.
  Browser* browsePage(const QString& title, GridColumns columns, const Rows& below = {},
                      const Rows& above = {});
  /// The grid of the lines, to be placed on a page.
  grid1* linesGrid(grid1::Settings settings, GridColumns columns);
  /// A read-only grid of the lines, as under a browse grid.
  Grid* linesList(GridColumns columns);
  RowSet& lines() { return draft_.lines(); }
  const Draft& draft() const { return draft_; }
  /// A read-only box with a field of the row of `table` whose key is in these fields of the row.
  Item related(const QString& label, const Name& table, const Names& keyFields, const Name& field);
  /// The same for a grid.
  GridColumn relatedColumn(const QString& heading, const Name& table, const Names& keyFields,
                           const Name& field);

  bool isBrowsing() const { return browser_ && currentPage() == browsePosition_; }
  txtbtns& bar() { return bar_; }
  void onPrint(Action print) { bar_.cmdPrint.click = std::move(print); }

  /// The rows that the screen moves through: in key order, under the restriction and Find's filter.
  Query rows() const;
  /// Drops the edits and shows this stored row, or none.
  void showRow(const std::optional<Row>& stored);
  /// Shows the row with that key, or that key's leading fields; false, staying, when there is none.
  bool seek(const Values& key);
  /// Fills a blank field. That is no change of the user's, so it locks no page and raises no question.
  void propose(const Name& field, const Value& value);
  /// The screen's own work on the row, such as what a rule does on leaving a box that was not typed in:
  /// while the user has changed nothing, it is no change of theirs either.
  void fillIn(const Action& work);
  /// Asks what to do with unsaved changes. False when the user stays with them.
  bool mayLeaveRow();
  /// Writes the row and its lines now, without hooks that ask and without a notice.
  void write();
  /// Whether every change is written as soon as it is made. Only a real change writes.
  virtual bool forcesave() const { return false; }

  /// Before a new row, while the one that was current still is.
  virtual void saveoldvalue() {}
  /// Gives a new row its first values.
  virtual void newinit() {}
  /// The next running number, unless the screen knows better.
  virtual QString newcode();
  /// May ask and refuse; no transaction is open yet.
  virtual bool beforesave() { return true; }
  /// Inside the transaction, before the row is written: checks against stored data and writes that
  /// belong with the row. It may change row(). It asks nothing; it refuses by throwing.
  virtual void duringsave() {}
  virtual void aftersave() {}
  /// May refuse, before the question.
  virtual bool beforedelete() { return true; }
  /// Inside the transaction, after the row is deleted.
  virtual void duringdelete(const Row& /*deleted*/) {}
  virtual void afterdelete() {}
  /// Another row, a new one or none has become current.
  virtual void rowShown() {}

  void completed() override;
  void opened() override;
  bool mayClose() override { return askAboutEdits(false); }
  void refreshing() override { lockpages(); }
  void typing() override { lockpages(); }
  void edited() override;
  void pageChanged(int position) override;
  Binding bindField(const Item& item) override;
  bool beforeRule(const Item& item) override;

  bool writemessage = true;

 private:
  void addButtonBar();
  /// No drops the edits at once when `dropOnNo`; else they go with the screen.
  bool askAboutEdits(bool dropOnNo);
  void move(const std::function<std::optional<Row>()>& target);
  void find();
  void lockpages();
  void browsed();
  std::optional<Row> nearest(const Row& row) const;
  bool saveOnly();

  Settings settings_;
  Draft draft_;
  txtbtns bar_;
  Condition filter_;
  std::optional<RowSet> conditions_;
  Browser* browser_ = nullptr;
  int browsePosition_ = -1;
  std::vector<Grid*> lineGrids_;
  Name keyBox_;
  QString proposed_;
  bool started_ = false;
};

}  // namespace qorin
