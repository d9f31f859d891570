/*
 * Declares the check book screen, which hooks its defaults, checks and success message into the
 * form's save steps.
 */
#pragma once

#include "notes/screens/noteform.h"

namespace qorin::notes {

/// The check books.
class c1支票本設定 : public AccountForm {
 public:
  explicit c1支票本設定(Context& context);

 protected:
  void newinit() override;
  bool beforesave() override;
  void duringsave() override;
  void aftersave() override { boxwait("存檔成功"); }
};

}  // namespace qorin::notes
