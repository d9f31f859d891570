#pragma once

#include "masterdata/screens/twolistpicker.h"

namespace qorin::masterdata {

/// The branch picker. Boxes reach it through the lookup helpbanks().
class 全國銀行挑選 : public TwoListPicker {
 public:
  /// Opens at that bank; a blank code stands for the home bank.
  全國銀行挑選(Context& context, const QString& bankCode);

  /// The code of the chosen branch; empty when the user cancelled or chose none.
  QString pick() { return exec() ? branch_ : QString(); }

 protected:
  void opened() override;
  void typing() override;
  void refreshing() override;

 private:
  void bankReached();
  void branchReached();
  void chooseCurrentBranch();

  QString branch_;
};

}  // namespace qorin::masterdata
