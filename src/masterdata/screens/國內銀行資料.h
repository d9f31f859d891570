#pragma once

#include "shell/forms/baseform.h"

namespace qorin::masterdata {

/// The directory, branch by branch; each save also writes the branch's bank.
class 國內銀行資料 : public baseform {
 public:
  static constexpr int kRight = 6;

  explicit 國內銀行資料(Context& context);

  /// For a caller that appends a bank or branch itself before it opens the screen to complete it.
  static void requireRightToAdd(const System& osystem);

  /// Before the screen is shown: it will open on a new branch with that seven-character code, for the
  /// user to complete and save, or drop. When the directory holds the branch already, on that one.
  void AddNew(const QString& branchCode) { wanted_ = branchCode; }
  /// Before the screen is shown: the bank list holds that bank alone.
  void limitToBank(const QString& bankCode);

  bool keypressed() const override;
  void deleteRow() override;

 protected:
  void opened() override;
  bool beforesave() override { return checkBankCode() && checkBranchCode(); }
  void duringsave() override;
  void rowShown() override { showBankNames(); }
  void pageChanged(int position) override;

 private:
  Item bankNameBox(const QString& label, const Name& variable);
  void startWantedBranch();
  bool checkBankCode();
  bool checkBranchCode();
  void bankCodeLeft();
  /// False when the directory lacks the bank.
  bool showBankNames();
  void showBank(const QString& bankCode);
  void proposeBranchName();

  Browser* banks_;
  Browser* branches_ = nullptr;
  QString wanted_;
  Values shownNames_;
};

}  // namespace qorin::masterdata
