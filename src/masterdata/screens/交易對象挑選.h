#pragma once

#include "masterdata/screens/twolistpicker.h"

namespace qorin::masterdata {

/// The partner picker. Boxes reach it through the lookup ctrl().
class 交易對象挑選 : public TwoListPicker {
 public:
  /// Opens on that partner. `right` is the calling screen's, and guards the quick add together with
  /// the right of the master that the kind's partners are kept in.
  交易對象挑選(Context& context, QString kind, QString code, int right);

  /// The chosen row of `ctrl`; none when the user cancelled or chose none.
  std::optional<Row> pick();

 protected:
  void opened() override;

 private:
  QString currentKind() const;
  bool mayAdd() const;
  bool searchByName();
  void addPartner();
  void acceptPartner(const Row& partner);

  QString kind_;
  QString code_;
};

}  // namespace qorin::masterdata
