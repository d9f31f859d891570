/*
 * Sets up the starting data that the note tests share and builds further rows on demand. The
 * constructor stores the accounts and traders before a test body runs. The row builders fill in a
 * complete default row and pass it with the caller's changes to one private helper, which inserts
 * it and returns the stored row.
 */
#pragma once

#include "support/driver.h"

namespace qorin::test {

// Years are counted from 1911, so 115 is 2026 and day(12, 26) is 26 December 2026.
inline Date day(int month, int day) { return Date::roc(115, month, day); }

/// An office with two accounts at the home bank, one elsewhere, a customer and a supplier.
class NotesTest : public ScreenTest {
 protected:
  NotesTest() {
    addAccount("01", "8880010", "00110000015");
    addAccount("02", "8880021", "00210000027");
    addAccount("03", "8810017", "17000000033");
    add("ctrl", {{"交易對象", "客戶"}, {"代號", "C001"}, {"名稱", "大昌貿易股份有限公司"}});
    add("ctrl",
        {{"交易對象", "廠商"},
         {"代號", "S001"},
         {"名稱", "永豐五金有限公司"},
         {"郵遞區號", "403"},
         {"連絡地址", "台中市西區杜鵑路一段128巷16弄25號12樓之3"}});
  }

  /// A note that the bank would take, but for the changes.
  Row addReceived(const Assignments& changes = {}) {
    // The number comes from the count of rows, not from the highest serial: the third note gets
    // 000003, AB0000003 and 3000. A test that sets its own serials must allow for that.
    const int count = db().from("chki").count() + 1;
    Row note(
        db().table("chki"),
        {{"序號", padded(count, 6)},
         {"票據號碼", "AB" + padded(count, 7)},
         {"票據金額", 1000 * count},
         {"收票日期", day(12, 26)},
         {"票到期日", day(12, 26)},
         {"預定兌現日", day(12, 26)},
         {"存款銀行", "01"},
         {"付款行庫", "8810017"},
         {"發票人帳號", "123456789"},
         {"付票人類別", "客戶"},
         {"付票人代號", "C001"},
         {"付款人", "大昌貿易股份有限公司"},
         {"收款內容", "十一月貨款"}});
    return store(note, changes);
  }

  /// The checks KX0000101, KX0000102 and so on.
  Row addIssued(const Assignments& changes = {}) {
    // Counted over all accounts: after three notes of account 01, the first one of account 02 is
    // still KX0000104.
    const int count = db().from("chko").count() + 1;
    Row note(
        db().table("chko"),
        {{"序號", padded(count, 6)},
         {"票據號碼", "KX" + padded(100 + count, 7)},
         {"票別", "支票"},
         {"付款行庫", "01"},
         {"票據金額", 100 * count},
         {"開票日期", day(12, 26)},
         {"票到期日", day(12, 26)},
         {"收票人類別", "廠商"},
         {"收票人代號", "S001"},
         {"收票人", "永豐五金有限公司"},
         {"付款內容", "十一月材料款"}});
    return store(note, changes);
  }

  Row addBook(const QString& account, const QString& from, const QString& to,
              const Assignments& changes = {}) {
    return store(Row(db().table("chkobook"),
                     {{"付款銀行編號", account}, {"起始票號", from}, {"終止票號", to}, {"票別", "支票"}}),
                 changes);
  }

 private:
  static QString padded(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

  void addAccount(const QString& code, const QString& branch, const QString& number) {
    add("bank",
        {{"編號", code},
         {"行庫代號", branch},
         {"存款帳號", number},
         {"戶名", "晴天實業股份有限公司"},
         {"英文抬頭", "SUNNY DAY INDUSTRIAL CO., LTD."},
         {"存款類別", "支存"}});
  }

  Row store(Row row, const Assignments& changes) {
    // Applied after the defaults, so a change replaces the default of the same field.
    row.set(changes);
    Transaction transaction(db());
    row = db().insert(row);
    transaction.commit();
    return row;
  }
};

}  // namespace qorin::test
