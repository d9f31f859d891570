#pragma once

#include "payroll/rules/payruns.h"
#include "support/driver.h"

namespace qorin::test {

/// The desk of a small firm with two companies.
class PayrollTest : public ScreenTest {
 protected:
  PayrollTest() {
    add("own",
        {{"公司編號", "01"},
         {"公司簡稱", "晴川"},
         {"公司名稱", "晴川實業股份有限公司"},
         {"公司地址", "台北市中山區晴光路 12 號"},
         {"統一編號", "04595257"},
         {"負責人", "林大同"},
         {"電話一", "02-25551234"},
         {"所得稅稽徵機關", "A05"},
         {"所得稅媒體代號", "1234"}});
    add("own", {{"公司編號", "02"}, {"公司簡稱", "雨山"}, {"公司名稱", "雨山貿易有限公司"}});
  }

  /// An employee of company 01 who earns 30,000 and has a salary account, unless `more` says otherwise.
  void hire(const QString& code, const QString& name, const Assignments& more = {}) {
    Assignments values = {
        {"員工代號", code},           {"姓名", name},     {"公司編號", "01"},         {"現任部門", "01"},
        {"身份證字號", "A123456789"}, {"basic01", 30000}, {"薪資帳號", "00110000010"}};
    values.insert(values.end(), more.begin(), more.end());
    add("emp", values);
  }

  /// Answers what was logged.
  QStringList generate(const payroll::Generation& generation) {
    logerror errors;
    payroll::generateRun(db(), generation, payroll::readSlots(db()), errors);
    return errors.messages();
  }

  static Condition employee(const QString& code) { return field("員工代號") == code; }
  void nameSlot(const QString& code, const QString& name) {
    change("subj", field("科目代碼") == code, {{"科目名稱", name}});
  }
  /// Whether the work wrote to the database at all.
  bool writes(const std::function<void()>& work) {
    const auto changes = [this] {
      return db().select({N("n", 18)}, "SELECT total_changes()").front().number("n");
    };
    const Decimal before = changes();
    work();
    return changes() != before;
  }

  const payroll::PayRun november{{115, 11}};
  const payroll::PayRun december{{115, 12}};
};

}  // namespace qorin::test
