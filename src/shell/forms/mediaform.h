#pragma once

#include "shell/forms/grid.h"
#include "shell/rules/media.h"

namespace qorin {

/// A grid of candidate rows, each with a tick in its first column.
class TickGrid : public Grid {
 public:
  /// `changed` runs after every change of a tick.
  TickGrid(Form& form, const Table& structure, Name tick, GridColumns columns, Action changed = {});

  /// Lists these rows, taken by field name, all unticked.
  void offer(const RowSet& candidates);
  RowSet ticked() const;
  bool isTicked(const Row& row) const { return row.flag(tick_); }
  /// The buttons that tick every row and none.
  Item allButton() { return tickButton("全選(&A)", true); }
  Item noneButton(const QString& caption = "全不選(&Z)") { return tickButton(caption, false); }

 private:
  Item tickButton(const QString& caption, bool ticked);

  Name tick_;
  Action changed_;
};

/// The way of every diskette: tick, check, write, log and stamp, and print before closing.
/// A screen places its grid and the three buttons, and says how to build and how to print.
class MediaForm : public Form {
 public:
  struct Settings {
    QString caption;
    int 使用權限系統編碼 = 0;
    Fields variables;
    QString nothingTicked;
    bool remindsToPrint = true;
  };

  MediaForm(Context& context, Settings settings);

 protected:
  /// Makes the grid of candidates over the pick-list template of that name.
  TickGrid* pickGrid(const Name& pickTemplate, const Name& tick, GridColumns columns, Action changed = {});
  TickGrid& picks() const { return *picks_; }
  Item writeButton(const QString& caption = "存入磁片(&Y)");
  Item printButton();
  bool isWritten() const { return written_.has_value(); }

  /// The screen's own checks, before the ticks are looked at.
  virtual bool mayWrite() { return true; }
  /// The files of these rows. Anything logged stops the write.
  virtual MediaBatch build(const RowSet& ticked, logerror& errors) = 0;
  /// Prints the paper that goes with what was written.
  virtual void print(const MediaBatch& written) = 0;

  bool mayClose() override;

 private:
  void write();

  Settings settings_;
  TickGrid* picks_ = nullptr;
  std::optional<MediaBatch> written_;
  bool printed_ = false;
};

}  // namespace qorin
