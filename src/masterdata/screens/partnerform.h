#pragma once

#include "shell/forms/form.h"

namespace qorin::masterdata {

/// A form whose variables are the fields of one partner, written only when a button says so.
class PartnerForm : public Form {
 protected:
  PartnerForm(Context& context, const QString& caption, int right);

  /// What the boxes hold, as a row of `ctrl`.
  Row typedPartner() const;
  Item branchBox();
  Item branchNameBox();
  Item accountBox();
  Item idBox();
};

}  // namespace qorin::masterdata
