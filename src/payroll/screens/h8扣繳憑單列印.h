/*
 * Declares the period dialog whose constructor sets up the certificate printout.
 */
#pragma once

#include "payroll/screens/periodform.h"

namespace qorin::payroll {

class h8扣繳憑單列印 : public PeriodForm {
 public:
  explicit h8扣繳憑單列印(Context& context);
};

}  // namespace qorin::payroll
