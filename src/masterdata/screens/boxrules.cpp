/*
 * Builds the checks that boxes run when the focus leaves them. Each rule keeps its row by
 * reference and owns its field names, so it judges the values at the time of leaving and not those
 * from when the form was built. A rule that returns false has emptied the field first; one without
 * a result only warns or fills.
 */
#include "masterdata/screens/boxrules.h"

#include "masterdata/rules/directory.h"
#include "schema/schema.h"
#include "shell/rules/routines.h"

namespace qorin::masterdata {
namespace {

constexpr const char* kWrongHomeAccount = "岱沐商銀帳號錯誤";

}  // namespace

Rule idNumberRule(Row& row, Name field) {
  return [&row, field = std::move(field)] {
    const IdCheck answer = checkban(row.text(field));
    if (answer == IdCheck::OtherLength) boxwow("統一編號或身份證號可能錯誤");
    if (answer == IdCheck::Valid || answer == IdCheck::OtherLength) return true;
    boxwow(answer == IdCheck::BadBusinessNumber ? "統一編號錯誤" : "身份證號錯誤");
    row.clear(field);
    return false;
  };
}

Rule homeAccountWarning(const Row& row, Name branch, Name account) {
  return [&row, branch = std::move(branch), account = std::move(account)] {
    if (schema::isHomeBranch(row.text(branch)) && !isHomeAccount(row.text(account).trimmed()))
      boxwow(kWrongHomeAccount);
  };
}

bool checkHomeAccount(const QString& branchCode, const QString& account) {
  // Stops at the first test that passes: a branch of another bank never reaches checkacc, and
  // refuse() gives its warning only when both tests before it fail.
  return !schema::isHomeBranch(branchCode) || checkacc(account) || refuse(kWrongHomeAccount);
}

Rule knownBranchRule(Form& form, Row& row, Name field) {
  return [&form, &row, field = std::move(field)] {
    if (row.isBlank(field) || findBranch(form.database(), row.text(field))) return true;
    boxwow("查無此" + row.text(field) + "行庫代號!");
    row.clear(field);
    return false;
  };
}

Rule shortNameRule(Row& row, Name shortName, Name fullName) {
  return [&row, shortName = std::move(shortName), fullName = std::move(fullName)] {
    if (row.isBlank(fullName)) row.set(fullName, row[shortName]);
  };
}

}  // namespace qorin::masterdata
