#pragma once

#include "shell/forms/baseform.h"

namespace qorin::bankops {

/// What the screens of remittances, transfers and their templates share: a row that names a partner,
/// who is found by code or by name.
class PaymentForm : public baseform {
 protected:
  struct Party {
    Name kind;
    Name code;
    Name name;
    QString notOnFile;
    Names carried;  ///< What a new row keeps of the one shown before.
  };
  enum class Search { NotMade, NoMatch, Matched };

  PaymentForm(Context& context, Settings settings, Party party);

  Item kindBox();
  /// Leaving it with a code runs partnerByCode().
  Item codeBox();
  /// What is typed turns full-width; `afterwards` then runs.
  Item fullWidthBox(const Name& field, Action afterwards = {});

  /// Fills the row from its partner. False keeps the focus in the code box.
  virtual bool partnerByCode() = 0;
  /// The row of `ctrl` that the row names; none, after a warning, when it is not on file.
  std::optional<Row> partner();
  /// Takes the code of the partner whose name begins as the typed one; of several, the user picks.
  Search searchByName();

  /// Shows the fault, if there is one. A row that was sent is refused, and loses its edits.
  bool maySave(const QString& fault);
  /// For numbered rows: asks for a range and deletes those of `deletable` that lie in it.
  void deleteRange(const Query& deletable);

  void saveoldvalue() override { carried_ = row().values(party_.carried); }
  void newinit() override;

 private:
  Party party_;
  Values carried_;
};

/// A column that shows all of a name or a remark, which a grid would otherwise cut short.
GridColumn whole(const Name& table, const Name& field, const QString& heading = {});

/// A list of the partner kinds that occur in that field of these templates.
Item kindsInUse(const QString& label, const Name& field, const Query& templates);

}  // namespace qorin::bankops
