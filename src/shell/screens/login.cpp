/*
 * Admits a user by name and password, and changes the password of the user logged in. Both dialogs
 * do their checking as a box is left, not on an OK button. login forgets the former user first and
 * sets the new name only after the dialog was accepted, so leaving it by the cancel button ends
 * with no user set.
 */
#include "shell/screens/login.h"

#include <QLayout>

#include "shell/rules/users.h"

namespace qorin {
namespace {

Field secret(const char* name) { return C(name, 10).upper(); }

class logout : public bsform {
 public:
  explicit logout(Context& context)
      : bsform(context, {.caption = "使用者登錄",
                         .variables = {C("username", 10).upper(), secret("password")},
                         .closeBox = false}) {
    content({{box("使用者名稱:", "username").width(18).onLeave([this] { admitByName(); })},
             {box("使用者密碼:", "password").width(18).password().onLeave([this] { return admit(); })}});
    buttons({cancelButton("退出系統(&X)").noTab()});
    layout()->setContentsMargins(32, 24, 32, 16);
  }

 private:
  // A user whose passwd is blank gets in on the name alone. An unknown name is passed over without
  // a message here; admit reports it after the password.
  void admitByName() {
    const auto user = findUser(database(), vars().text("username"));
    if (user && user->isBlank("passwd")) accept();
  }

  bool admit() {
    if (authenticate(database(), vars().text("username"), vars().text("password"))) {
      accept();
      return true;
    }
    // One message serves a wrong name and a wrong password alike. The name stays in its box, the
    // password must be typed again.
    boxwow("使用者或密碼輸入錯誤");
    vars().clear("password");
    focus("username");
    return false;
  }
};

}  // namespace

bool login(Context& context) {
  System& osystem = context.station.osystem;
  osystem.forget();
  logout dialog(context);
  // Below the program's title on the background, which it would otherwise cover on a small screen.
  if (!dialog.exec({.area = context.desktop.freeArea()})) return false;
  // The name is set before reset, which loads the rights of that user.
  osystem.username = dialog.vars().text("username");
  osystem.reset(context.station.database());
  return true;
}

syspass::syspass(Context& context)
    : bsform(context, {.caption = "變更密碼", .variables = {secret("old"), secret("new"), secret("again")}}) {
  content({{box("舊密碼:", "old").width(18).password().onLeave([this] { return checkOld(); })},
           {box("新密碼:", "new").width(18).password()},
           {box("新密碼再確認:", "again").width(18).password().onLeave([this] { store(); })}});
  layout()->setContentsMargins(32, 24, 32, 24);
}

bool syspass::checkOld() {
  const auto user = findUser(database(), osystem().username);
  oldMatched_ = user && passwordMatches(*user, vars().text("old"));
  if (oldMatched_) return true;
  boxwow(user ? "舊密碼錯誤" : "系統錯誤");
  cancel();
  return false;
}

void syspass::store() {
  // The old password is checked again here unless it has already matched. If it fails, checkOld
  // has given its message and cancelled, so nothing is stored.
  if (!oldMatched_ && !checkOld()) return;
  if (vars()["new"] != vars()["again"]) {
    boxwow("新密碼輸入錯誤");
  } else if (storePassword(database(), osystem().username, vars().text("new"))) {
    boxwait("密碼更新成功");
  } else {
    boxwow("系統錯誤");
  }
  accept();
}

}  // namespace qorin
