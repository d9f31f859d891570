#pragma once

#include "shell/forms/grid.h"
#include "shell/rules/draft.h"

namespace qorin {

/// The lines of a maintenance screen's row. They are saved and dropped together with it.
/// Moving on from the last line adds one, and F4 deletes the current one.
class grid1 : public Grid {
 public:
  struct Settings {
    Name criticalfield;  ///< A line that leaves it blank is not kept.
    int maxitemno = 0;
    QString full提示訊息;  ///< Said when one more line is wanted past `maxitemno`; a plain one when empty.
    QString delete提示訊息 = "確定刪除本項次?";
    Test beforeaskdelete;
    Action recsum;      ///< Works out the current line.
    Action scanmethod;  ///< Sums the lines into the row.
  };

  grid1(Form& form, Draft& draft, Settings settings, GridColumns columns);

  /// Adds a line with the next number.
  Row& append();
  void deleteitem();
  void compute();

 protected:
  void leavefocus() override;

 private:
  void offerLine();
  void sumLines();

  Draft& draft_;
  Settings settings_;
};

}  // namespace qorin
