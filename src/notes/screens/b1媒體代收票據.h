#pragma once

#include "notes/rules/collection.h"
#include "shell/forms/mediaform.h"

namespace qorin::notes {

/// Writes the diskette on which received notes go to the home bank.
class b1媒體代收票據 : public MediaForm {
 public:
  explicit b1媒體代收票據(Context& context);

 protected:
  void opened() override { listCandidates(); }
  MediaBatch build(const RowSet& ticked, logerror& errors) override;
  void print(const MediaBatch& written) override;

 private:
  Batch batch() const { return Batch(vars().integer("opt")); }
  bool chooseAccount();
  void listCandidates();
};

}  // namespace qorin::notes
