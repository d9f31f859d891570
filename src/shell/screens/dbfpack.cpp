/*
 * Packs the database or rebuilds its indexes under a progress bar.
 */
#include "shell/screens/dbfpack.h"

#include "shell/forms/frmbar.h"
#include "shell/forms/messages.h"
#include "shell/rules/upgrade.h"

namespace qorin {
namespace {

// The question comes after leaveScreens has closed the open screens, so answering no does not
// bring them back.
bool mayStart(Context& context) {
  return context.desktop.leaveScreens() && yesno("注意!! 請先結束全部子系統,並確定無他人使用中.");
}

}  // namespace

void dbfpack(Context& context) {
  frmbar progress;
  if (mayStart(context)) progress.run([&] { dbpack(context.station, progress); });
}

void dbfreindex(Context& context) {
  frmbar progress;
  if (mayStart(context)) progress.run([&] { Upgrade(context.station, "qorin", progress).dbreindex(); });
}

}  // namespace qorin
