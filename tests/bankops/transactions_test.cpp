/*
 * Checks the log of media transactions: restoring one, purging old ones, and what the menus and a
 * read-only right leave within reach. The 交易號碼 in logfile links a transaction to the rows it sent;
 * a restore clears that link on those rows and marks the log entry as cancelled. The first test
 * calls the rules directly, the others go through the screens.
 */
#include "bankops/rules/transactions.h"

#include <QMenuBar>

#include "bankoffice.h"

namespace qorin::test {
namespace {

using namespace bankops;

class Transactions : public BankOffice {
 protected:
  Row log(const char* number, const char* code = "USRDK", const char* name = "票據銷帳") {
    return add("logfile", {{"交易號碼", number}, {"交易時間", now}, {"交易名稱", name}, {"交易代碼", code}});
  }
};

TEST_F(Transactions, OnlyADisketteIsRestoredAndThenWholly) {
  const Row statement = log("0001");
  const Row notes = log("0002", "TRF8");
  const Row transfers = log("0003", "MEDIA8");
  add("chki", {{"序號", "1"}, {"已存入磁片", true}, {"交易號碼", "0002"}, {"託收日期", station.today()}});
  // Sent with another transaction, 0009, so the restore of 0002 must leave its flag and number
  // alone.
  add("chki", {{"序號", "2"}, {"已存入磁片", true}, {"交易號碼", "0009"}});
  for (const char* number : {"000001", "000002"})
    addTransfer(number, {{"已存入磁片", true}, {"交易號碼", "0003"}});

  EXPECT_EQ(refusalOf([&] { restoreTransaction(db(), statement); }), "本交易為銀行銷帳轉入之交易, 不可還原");
  restoreTransaction(db(), notes);
  EXPECT_EQ(stored("chki", {"已存入磁片", "交易號碼", "託收日期"}), (QStringList{"||115/12/26", "✓|0009|"}));
  EXPECT_EQ(
      refusalOf([&] { coveredRows(db(), station.osystem, notes); }), "本次交易已取消,無相對映之媒體資料可查");
  // The trigger fails on the second transfer, so the first shows whether the restore is one unit:
  // both must keep 0003, and the log entry must not be marked cancelled.
  failOn("UPDATE ON medias WHEN old.轉帳編號 = '000002'");
  EXPECT_THAT(refusalOf([&] { restoreTransaction(db(), transfers); }), Has("broken"));
  EXPECT_EQ(stored("medias", {"交易號碼"}), QStringList(2, "0003"));
  EXPECT_EQ(stored("logfile", {"交易取消"}), (QStringList{"", "✓", ""}));
}

TEST_F(Transactions, ThePurgeAlwaysKeepsTheNewest) {
  log("0002", "RMT0", "匯款作業");
  // Numbers go on from 9999 to A000, so age follows the order of the text, not a numeric value.
  for (const char* number : {"0010", "9999", "A000", "A001", "A002"}) log(number);
  open("g7媒體查詢");
  EXPECT_EQ(ui.currentRow(), 5);
  EXPECT_TRUE(ui.isCellEnabled(0, "還原"));
  // A refused number leaves the dialog open, and it has to be closed before the rows of the screen
  // behind it can be read.
  const auto purge = [&](const char* typed) {
    ui.alt('D');
    ui.type(typed);
    ui.screenshot("媒體記錄刪除");
    ui.alt('Y');
    QStringList outcome = messages();
    outcome += ui.notices();
    if (ui.title() == "媒體記錄刪除") ui.alt('C');
    return (outcome + ui.rows({"交易號碼"})).join(u' ');
  };
  ui.screenshot("媒體查詢");
  EXPECT_EQ(purge("0"), "刪除完畢 0002 0010 9999 A000 A001 A002");
  EXPECT_EQ(purge("z"), "交易號碼不正確：Z 0002 0010 9999 A000 A001 A002");
  // The input is padded and the limit is included: 2 means 0002, which goes, while 0010 stays.
  // Compared as typed, 2 would sort after 0010 and take it along.
  EXPECT_EQ(purge("2"), "刪除完畢 0010 9999 A000 A001 A002");
  EXPECT_EQ(purge("a000"), "刪除完畢 A001 A002");
  // Naming the newest number is no error: a message says it is kept, and the purge still removes
  // A001 before it.
  ui.alt('D');
  ui.type("A002");
  ui.alt('Y');
  EXPECT_EQ(ui.messageIcon(), QMessageBox::Information);
  EXPECT_EQ(ui.ok(), "交易記錄最後一筆號碼將予保留");
  EXPECT_EQ(ui.notices(), QStringList{"刪除完畢"});
  EXPECT_EQ(ui.rows({"交易號碼"}), QStringList{"A002"});
}

TEST_F(Transactions, EveryBankBarOfEveryEditionOpensItsScreen) {
  for (const Edition& edition : editions()) {
    window.menuBar()->clear();
    ui.run([&] { window.buildMenu(edition); });
    const auto pad = std::ranges::find(edition.pads, "G.銀行作業", &MenuPad::prompt);
    if (pad == edition.pads.end()) continue;
    for (const MenuBar& bar : pad->bars) {
      if (bar.prompt.isEmpty()) continue;
      ui.menu(pad->prompt, bar.prompt);
      EXPECT_NE(ui.title(), "") << bar.opens.toStdString();
      ui.key(Qt::Key_Escape);
      EXPECT_EQ(ui.title(), "") << bar.opens.toStdString();
    }
  }
}

TEST_F(Transactions, AReadOnlyRightLooksAtEverythingAndWritesNothing) {
  addRemittance("000001", {{"已存入磁片", true}, {"交易號碼", "0001"}});
  log("0001", "RMT0");
  // An empty memo code is normally dropped when its screen closes; here it must survive, because
  // closing may not write either.
  add("c_media", {});
  setRight(15, Access::ReadOnly);
  const QStringList locked[] = {
      {"g1匯款", "轉入磁片", "產生固定匯款資料", "不計手續郵電費", "刪除"},
      {"g2匯款設定", "新增", "不計手續費郵電費"},
      {"g3轉帳", "轉入磁片", "產生固定轉帳資料", "新增"},
      {"g5轉帳設定", "新增"},
      {"g6銷帳", "讀入磁片資料"},
      {"g7媒體查詢", "刪除"},
      {"g4轉帳摘要設定", "新增", "刪除"}};
  for (const QStringList& screen : locked) {
    open(screen.first());
    for (const QString& caption : screen.mid(1)) EXPECT_FALSE(ui.isEnabled(caption)) << caption.toStdString();
  }
  // This still acts on g4轉帳摘要設定, which has to stay last in the list above.
  ui.clickCell(0, "轉帳摘要");
  ui.type("x\n");
  ui.key(Qt::Key_Escape);
  EXPECT_THAT(stored("c_media", {"轉帳摘要"}), ElementsAre("", "應付帳款", "薪資"));
  open("g7媒體查詢");
  // The restore shows that it does nothing here; the browse still works.
  EXPECT_FALSE(ui.isCellEnabled(0, "還原"));
  EXPECT_TRUE(ui.isCellEnabled(0, "瀏覽"));
  ui.screenshot("媒體查詢-唯讀");
  ui.clickCell(0, "還原");
  EXPECT_FALSE(ui.hasMessage());
  ui.clickCell(0, "瀏覽");
  EXPECT_EQ(ui.rows({"匯款編號"}), QStringList{"000001"});
  // The keyboard gets the same test as the mouse: Space on the neighbouring cell must not bring up
  // a question.
  ui.key(Qt::Key_Escape);
  ui.key(Qt::Key_Right);
  ui.key(Qt::Key_Space);
  EXPECT_FALSE(ui.hasMessage());
}

}  // namespace
}  // namespace qorin::test
