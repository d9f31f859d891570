/*
 * Builds the small trading world that billing tests start from and runs bill generation on it. The
 * three helpers work in order: setUpTrade stores the master rows, addVoucher then adds vouchers
 * that lean on its company 01 and goods P1, and generate makes the bills of one month. What
 * distinguishes sales from purchases, the table and field names, comes in through the Side
 * argument.
 */
#pragma once

#include "billing/rules/generation.h"
#include "support/driver.h"

namespace qorin::test {

/// A company with a checking account, two customers, three suppliers and some goods.
inline void setUpTrade(Office& office) {
  office.add(
      "own",
      {{"公司編號", "01"},
       {"公司簡稱", "晴天"},
       {"公司名稱", "晴天精密工業股份有限公司"},
       {"公司地址", "台北市內湖區瑞光路 100 號"},
       {"電話一", "02-2655-0100"},
       {"統一編號", "04595257"},
       {"付票銀行編號", "01"}});
  office.add(
      "bank",
      {{"編號", "01"},
       {"行庫代號", "8880010"},
       {"存款帳號", "00100000041"},
       {"戶名", "晴天精密工業股份有限公司"},
       {"存款類別", "支存"}});
  office.add(
      "cus",
      {{"客戶編號", "C1"},
       {"簡稱", "大昌"},
       {"公司全銜", "大昌機械股份有限公司"},
       {"結帳日期", 25},
       {"公司地址", "台中市西屯區工業一路 8 號"}});
  office.add("cus", {{"客戶編號", "C2"}, {"簡稱", "永興"}});
  office.add(
      "cusdept", {{"客戶編號", "C1"}, {"分支機構", "總公司"}, {"送貨地址", "台中市西屯區工業一路 8 號"}});
  office.add("ctrl", {{"交易對象", "客戶"}, {"代號", "C1"}, {"名稱", "大昌機械股份有限公司"}});
  office.add("ctrl", {{"交易對象", "廠商"}, {"代號", "S1"}, {"名稱", "青山鋼鐵有限公司"}});
  office.add(
      "sup",
      {{"廠商編號", "S1"},
       {"簡稱", "青山"},
       {"公司全銜", "青山鋼鐵有限公司"},
       {"付款行庫", "8810017"},
       {"付款帳號", "12345678901234"},
       {"統一編號", "10458575"}});
  // S2 is paid into the very branch and account that company 01 pays from.
  office.add(
      "sup",
      {{"廠商編號", "S2"},
       {"簡稱", "本行"},
       {"公司全銜", "本行往來商行"},
       {"付款行庫", "8880010"},
       {"付款帳號", "00100000041"}});
  // Fourteen digits at the home bank, the first eleven being the company's own account number.
  office.add(
      "sup", {{"廠商編號", "S3"}, {"簡稱", "過長"}, {"付款行庫", "8880010"}, {"付款帳號", "00100000041999"}});
  office.add(
      "pro",
      {{"貨品編號", "P1"}, {"品名規格", "不鏽鋼螺絲 M6"}, {"單位", "箱"}, {"單價", 101}, {"進價", 60}});
  office.add(
      "pro",
      {{"貨品編號", "P2"}, {"品名規格", "六角螺帽 M6"}, {"單位", "包"}, {"單價", 20.25_d}, {"進價", 10}});
}

/// A voucher of company 01 with one line and no tax.
inline void addVoucher(Office& office, const billing::Side& side, const QString& number,
                       const QString& partner, Date date, Decimal amount) {
  // With no tax and nothing settled, the total, the amount due and the open amount are equal; the
  // single line agrees, as 1 times the amount is its subtotal.
  office.add(
      side.vouchers,
      {{side.voucherNumber, number},
       {side.partnerCode, partner},
       {"承辦公司", "01"},
       {side.voucherDate, date},
       {"稅額型態", 2},
       {"合計金額", amount},
       {side.due, amount},
       {side.open, amount}});
  office.add(
      side.voucherLines,
      {{side.voucherNumber, number},
       {"項次", 1},
       {"貨品編號", "P1"},
       {"品名規格", "不鏽鋼螺絲 M6"},
       {"單位", "箱"},
       {"數量", 1},
       {"單價", amount},
       {"小計", amount}});
}

// The year is always 115, so voucher dates must fall in it; what comes back is the messages
// generation logged, not the bills.
inline QStringList generate(Database& database, const billing::Side& side, int month,
                            const QString& company = {}) {
  logerror kept;
  billing::generateBills(database, side, {115, month, company}, kept);
  return kept.messages();
}

}  // namespace qorin::test
