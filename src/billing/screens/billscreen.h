#pragma once

#include "billing/rules/side.h"
#include "shell/forms/baseform.h"

namespace qorin::billing {

/// d2應收帳單 and f2應付帳單. The bill is edited like any row; its lines are written at once.
class BillScreen : public baseform {
 public:
  BillScreen(Context& context, const Side& side);

 protected:
  void rowShown() override;
  bool beforesave() override;
  void duringsave() override;
  bool beforedelete() override;
  void duringdelete(const Row& deleted) override;

 private:
  Rows billPage();
  Rows linesPage();
  std::vector<Item> monthItems();
  Grid* makeLines();
  GridColumns browseColumns();
  GridColumns browseLineColumns() const;

  QString storedNumber() const;
  void recompute();
  void addLine();
  void deleteLine();
  void settle();
  void generate();

  const Side& side_;
  Grid* lines_;
  Grid* browsedLines_;
};

}  // namespace qorin::billing
