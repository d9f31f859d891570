/*
 * Declares the dialog that generates a month's bills for one side of trade.
 */
#pragma once

#include "billing/screens/selectiondialog.h"

namespace qorin::billing {

/// d2應收帳單產生 and f2應付帳單產生
class GenerationDialog : public SelectionDialog {
 public:
  GenerationDialog(Context& context, const Side& side);

 private:
  void generate();
};

}  // namespace qorin::billing
