/*
 * Builds the table catalogs on first use, keeps them for the life of the program and finds tables
 * and views in them by name. The references handed out stay valid because the catalogs are
 * function-local statics that are not changed after they are built. An unknown name throws a
 * logic_error instead of returning something empty.
 */
#include "schema/schema.h"

#include <array>

#include "schema/tables.h"

namespace qorin::schema {

QString directoryTelephone(const QString& tel) { return "(" + tel.left(3).trimmed() + ") " + tel.mid(3); }

const Catalog& mainTables() {
  static const Catalog catalog = [] {
    Catalog all;
    for (auto section :
         {shellTables, masterTables, noteTables, bankTables, payrollTables, billingTables, templates}) {
      std::ranges::copy(section(), std::back_inserter(all));
    }
    return all;
  }();
  return catalog;
}

const Catalog& checkTables() {
  static const Catalog catalog = checkLayoutTables();
  return catalog;
}

const Table& table(const Name& name) {
  static const Catalog layouts = unstoredLayouts();
  // The first match wins, so a file layout named like a stored table would never be found.
  for (const Catalog* catalog : {&mainTables(), &checkTables(), &layouts}) {
    const auto found = std::ranges::find(*catalog, name, &Table::name);
    if (found != catalog->end()) return *found;
  }
  throw std::logic_error("no table " + name.utf8());
}

const View& view(const Name& name) {
  static const std::vector<View> views = {
      {"付票支出明細view", "chkodtl", "序號"}, {"客戶分部view", "cusdept", "客戶編號"},
      {"出貨明細view", "out1", "出貨單號"},    {"進貨明細view", "txi1", "進貨單號"},
      {"家屬view", "emp1", "員工代號"},
  };
  const auto found = std::ranges::find(views, name, &View::name);
  if (found == views.end()) throw std::logic_error("no view " + name.utf8());
  return *found;
}

Name numbered(const char* prefix, int number) {
  return prefix + QString::number(number).rightJustified(2, u'0');
}

Name dependantsColumn(int dependants) {
  static const std::array<Name, kMostDependants + 1> columns = {
      "扶養0人", "扶養1人", "扶養2人", "扶養3人", "扶養4人",  "扶養5人",
      "扶養6人", "扶養7人", "扶養8人", "扶養9人", "扶養10人", "扶養11人"};
  // at() throws for a count outside 0 to 11, negative ones included.
  return columns.at(dependants);
}

// Only the name of the model field is replaced, so callers can pass one without a name.
Fields series(const char* prefix, int count, const Field& like) {
  Fields fields;
  for (int number = 1; number <= count; ++number) fields.push_back(like.named(numbered(prefix, number)));
  return fields;
}

}  // namespace qorin::schema
