#include "app/screens.h"

// Shell
#include "shell/screens/login.h"
#include "shell/screens/user.h"

// Upkeep

// Master data
#include "masterdata/screens/a5貨品資料.h"
#include "masterdata/screens/國內銀行資料.h"

// Notes

// Bank operations

// Payroll

// Billing

namespace qorin {
namespace {

/// A window inside the main window, made from the context and these arguments.
template <typename Screen, typename... Arguments>
ScreenList::value_type modeless(const QString& name, Arguments... arguments) {
  return {name, [=](Context& context) {
            context.desktop.open(name, [&] { return std::make_unique<Screen>(context, arguments...); });
          }};
}

template <typename Screen, typename... Arguments>
ScreenList::value_type modal(const QString& name, Arguments... arguments) {
  return {name, [=](Context& context) { Screen(context, arguments...).exec(); }};
}

}  // namespace

ScreenList allScreens() {
  ScreenList screens = {
      // Shell
      modal<syspass>("syspass"),

      // Upkeep

      // Master data
      modeless<masterdata::a5貨品資料>("a5貨品資料"), modeless<masterdata::國內銀行資料>("國內銀行資料"),

      // Notes

      // Bank operations

      // Payroll

      // Billing
  };
  for (const Edition& edition : editions())
    screens.insert(modeless<user>(edition.userScreen, std::cref(edition)));
  return screens;
}

}  // namespace qorin
