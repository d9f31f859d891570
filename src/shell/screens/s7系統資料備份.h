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
  void setWeights(const std::vector<double>& weights) override;
  void grow(const QString& label) override;
  void part(double done) override;
  void show(const QString& label);

  QLabel* line_;
  frmbar* job_ = nullptr;  // which tells the same steps on its bar
  bool complete_ = false;
};

}  // namespace qorin
