#pragma once

#include "shell/forms/mediaform.h"

namespace qorin::bankops {

/// Writes unsent remittances to the bank's diskette. Run it with exec().
class g1媒體匯款作業 : public MediaForm {
 public:
  explicit g1媒體匯款作業(Context& context);

 protected:
  bool mayWrite() override;
  MediaBatch build(const RowSet& ticked, logerror& errors) override;
  void print(const MediaBatch& written) override;

 private:
  Item totalsBlock();
  Item companyBlock();
  void sumamt();
  void checkCompany();
  Row company() const;
};

}  // namespace qorin::bankops
