#include "shell/screens/s6系統設定.h"

#include <QLayout>

namespace qorin {

s6系統設定::s6系統設定(Context& context)
    : Form(context, {.caption = "系統設定", .使用權限系統編碼 = 25, .maxButton = false}) {
  content({
      {box("預定間隔日:", "間隔日").setting().between(0, 9).width(4), caption("天")},
      {box("匯款手續費:", "手續費").setting().between(0, 999).width(4), caption("元")},
      {box("匯款郵電費:", "郵電費").setting().between(0, 999).width(4), caption("元")},
      {options("媒體中文內碼", "媒體中文內碼", {"BIG5", "公會碼"}).setting()},
      {check("出貨單自動編號", "出貨單自動編號").setting()},
      {check("進貨單自動編號", "進貨單自動編號").setting()},
      {check("年度4位數", "年度4位數").setting()},
  });
  layout()->setContentsMargins(32, 16, 32, 16);
}

// With no save button, a value that is still in its box is meant too.
bool s6系統設定::mayClose() {
  leave();
  return true;
}

void s6系統設定::closed() { station().osystem.centuryon = cfg(database()).flag("年度4位數"); }

}  // namespace qorin
