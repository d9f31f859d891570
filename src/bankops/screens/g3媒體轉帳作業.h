#pragma once

#include "bankops/rules/transfermedia.h"
#include "shell/forms/mediaform.h"

namespace qorin::bankops {

/// Writes unsent transfers to the bank's diskette. Run it with exec().
class g3媒體轉帳作業 : public MediaForm {
 public:
  /// With a memo, it opens on the transfers of that memo alone.
  explicit g3媒體轉帳作業(Context& context, const QString& memo = {});

 protected:
  bool mayWrite() override;
  MediaBatch build(const RowSet& ticked, logerror& errors) override;
  void print(const MediaBatch& written) override;

 private:
  Item totalsBlock();
  Item accountBlock();
  void memoChosen();
  void kindChosen();
  void list();
  void checkAccount();
  Row account() const;

  RowSet unsent_;
  TransferTotals totals_;
  TransferTerms terms_;  ///< Of the batch that was built last.
};

}  // namespace qorin::bankops
