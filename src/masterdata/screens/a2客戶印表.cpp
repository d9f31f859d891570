/*
 * Offers two customer reports and prints the chosen one. The choice is kept in the form variable
 * 報表: 1, which is preset, prints the customer list, and any other value the telephone book.
 */
#include "masterdata/screens/a2客戶印表.h"

#include "masterdata/reports/lists.h"

namespace qorin::masterdata {

a2客戶印表::a2客戶印表(Context& context)
    : Form(context, {.caption = "客戶基本資料列印", .variables = {N("報表", 1)}}) {
  vars().set("報表", 1);
  content({{options("", "報表", {"客戶資料一覽表", "電話簿"})}});
  buttons({button("列印(&P)", [this] { print(); }), cancelButton()});
}

void a2客戶印表::print() {
  if (vars().integer("報表") == 1) {
    fnprint(cusrpt1(), [&] { return customerList(database()); });
  } else {
    fnprint(cusrpt2(), [&] { return telephoneBook(database()); });
  }
}

}  // namespace qorin::masterdata
