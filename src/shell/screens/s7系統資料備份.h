#pragma once

#include "shell/forms/form.h"

class QLabel;

namespace qorin {

class s7系統資料備份 : public Form, private Progress {
 public:
  explicit s7系統資料備份(Context& context);

 private:
  void browse();
  void start();
  void grow(const QString& label) override;
  void show(const QString& label);

  QLabel* line_;
  bool complete_ = false;
};

}  // namespace qorin
