/*
 * Supplies the starting data of the bank screen tests: a company with one account, three partners
 * and the two configured fees are stored before a test body runs. The helpers add remittances and
 * transfers with usual values that a test may override, read boxes and messages back, make writes
 * fail and fetch files from the diskette. Many expected texts and totals in the tests derive from
 * these rows.
 */
#pragma once

#include "platform/files/file.h"
#include "support/driver.h"

namespace qorin::test {

// One byte each in code page 950, where a wideBlanks character takes two: sixty bytes of padding
// are blanks(60) or wideBlanks(30).
inline QString blanks(int count) { return {count, u' '}; }
inline QString wideBlanks(int count) { return {count, u'　'}; }

/// A company with one account, and partners at the home bank and elsewhere.
class BankOffice : public ScreenTest {
 protected:
  BankOffice() {
    change("cfg", {}, {{"手續費", 30}, {"郵電費", 20}});
    add("own",
        {{"公司編號", "01"},
         {"公司簡稱", "晴天"},
         {"公司名稱", "晴天(股)公司"},
         {"統一編號", "04595257"},
         {"電話一", "(02) 25551234"}});
    add("bank",
        {{"編號", "01"}, {"行庫代號", "8880021"}, {"存款帳號", "00150008887"}, {"戶名", "晴天股份有限公司"}});
    addPartner("廠商", "S1", "大昌行", "8880010", "00110123456", "04595257");
    addPartner("廠商", "S2", "大同ABC", "8810017", "00120543217");
    // In Big5 the second byte of 許, 功 and 蓋 is a backslash, which catches code that handles the
    // text as single bytes.
    addPartner("員工", "E1", "許功蓋", "8880010", "00130007770", "A123456789");
  }

  void addPartner(const char* kind, const char* code, const char* name, const char* branch,
                  const char* account, const char* id = "") {
    add("ctrl",
        {{"交易對象", kind},
         {"代號", code},
         {"名稱", name},
         {"行庫代號", branch},
         {"帳號", account},
         {"統一編號", id}});
  }

  // The usual total is 1,000 + 30 + 20 = 1,050; it is not worked out again when a test overrides
  // the amount.
  void addRemittance(const char* number, const Assignments& other = {}) {
    addWith(
        "rmts",
        {{"匯款編號", number},
         {"收款人類別", "廠商"},
         {"收款人戶名", "大昌行"},
         {"付款行庫", "8880010"},
         {"收款人帳號", "00110123456"},
         {"匯款金額", 1000},
         {"手續費", 30},
         {"郵電費", 20},
         {"總金額", 1050},
         {"申請人", "晴天(股)公司"}},
        other);
  }

  void addTransfer(const char* number, const Assignments& other = {}) {
    addWith(
        "medias",
        {{"轉帳編號", number},
         {"轉帳人類別", "廠商"},
         {"轉帳戶名", "大昌行"},
         {"轉帳帳號", "00110123456"},
         {"交易金額", 1000},
         {"摘要", "應付帳款"},
         {"交易別", "入帳"}},
        other);
  }

  /// The boxes with these captions, joined by "|".
  QString texts(const QStringList& captions) const {
    QStringList shown;
    for (const QString& caption : captions) shown << ui.text(caption);
    return shown.join(u'|');
  }

  /// Closes every message on view and answers their texts.
  QStringList messages() {
    QStringList shown;
    while (ui.hasMessage()) shown << ui.ok();
    return shown;
  }

  /// Makes the database refuse that kind of write, as a full disk would: failOn("INSERT ON rmts").
  void failOn(const std::string& event) {
    // The event is pasted into the SQL, so it may end in a WHEN clause. FAIL does not roll back
    // earlier statements; undoing those is up to the code under test.
    db().connection().run(
        "CREATE TEMP TRIGGER failure BEFORE " + event + " BEGIN SELECT RAISE(FAIL, 'broken'); END");
  }

  QByteArray onDiskette(const QString& name) { return readFile(onDrive("A:\\" + name)); }

 private:
  void addWith(const Name& table, Assignments usual, const Assignments& other) {
    // Overrides go last, because a column named twice must end up with the test's value.
    usual.insert(usual.end(), other.begin(), other.end());
    add(table, usual);
  }
};

}  // namespace qorin::test
