/*
 * Gathers values from a list into a memo. Activating a row appends its trimmed value to Edit1,
 * which the user can also edit by hand, and listedit reads that variable back after OK.
 */
#include "shell/dialogs/listedit.h"

#include "shell/forms/editcommands.h"
#include "shell/forms/grid.h"

namespace qorin {
namespace {

class ListEditor : public Form {
 public:
  ListEditor(Context& context, const RowSet& source, const Name& field)
      : Form(context, {.caption = "挑選資料項目", .variables = {M("Edit1")}, .closeBox = false}) {
    auto* list = new Grid(*this, source.table(), {{field.text(), field}});
    list->setRows(source);
    list->onActivate = [=, this] {
      const QString text = vars().text("Edit1");
      // The separator is added only after existing text: "A" and then B give "A\rB", while an
      // empty memo becomes just "B".
      vars().set("Edit1", (text.isEmpty() ? text : text + u'\r') + list->current()->printed(field).trimmed());
    };
    content({{group("挑選資料項目", {{list}}), caption("→"), group("取得資料", {{memo("", "Edit1", 8)}})}});
    buttons({okButton([this] { accept(); }), cancelButton()});
    auto* edit = findChild<QWidget*>("Edit1");
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [edit] { editmenu(*edit); });
  }
};

}  // namespace

QString listedit(Context& context, const QString& oldvalue, const RowSet& source, const Name& field) {
  ListEditor editor(context, source, field);
  editor.vars().set("Edit1", oldvalue);
  // Line feeds become carriage returns, the separator used when appending.
  return editor.exec() ? editor.vars().text("Edit1").replace(u'\n', u'\r') : oldvalue;
}

}  // namespace qorin
