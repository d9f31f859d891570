/*
 * Supplies the two sets of names that let the same billing code work on sales and on purchases.
 * Each set is built on the first call and lives until the program ends, so classes such as
 * Generation and Parties can hold a reference to it.
 */
#include "billing/rules/side.h"

namespace qorin::billing {

const Side& sales() {
  // The initializers must stay in the order in which Side declares its members. One that is left
  // out compiles and leaves an empty name or a zero, so a new member has to be filled in both
  // functions.
  static const Side side = {
      .isSales = true,
      .partnerKind = "客戶",
      .partners = "cus",
      .partnerCode = "客戶編號",
      .voucherName = "銷貨單",
      .voucherRight = 11,
      .vouchers = "out",
      .voucherLines = "out1",
      .voucherView = "出貨明細view",
      .voucherNumber = "出貨單號",
      .voucherDate = "出貨日期",
      .due = "應收金額",
      .advance = "預收金額",
      .open = "未收金額",
      .goodsPrice = "單價",
      .autoNumberSetting = "出貨單自動編號",
      .billName = "應收帳單",
      .billRight = 12,
      .bills = "billsal",
      .billLines = "billsal1",
      .cashSum = "實收現金",
      .noteSum = "實收票據",
      .bankSum = "實收匯款",
      .settledSum = "收款總額",
      .settling = "收款",
      .lineDate = "收款日期",
      .lineBankAmount = "匯款",
      .lineNote = "收票序號",
      .notes = "chki",
  };
  return side;
}

const Side& purchases() {
  // The bill's bank sum and the line's bank amount have different names here, 轉帳匯款 and 轉帳匯款金額.
  static const Side side = {
      .isSales = false,
      .partnerKind = "廠商",
      .partners = "sup",
      .partnerCode = "廠商編號",
      .voucherName = "進貨單",
      .voucherRight = 13,
      .vouchers = "txi",
      .voucherLines = "txi1",
      .voucherView = "進貨明細view",
      .voucherNumber = "進貨單號",
      .voucherDate = "進貨日期",
      .due = "應付金額",
      .advance = "預付金額",
      .open = "未付金額",
      .goodsPrice = "進價",
      .autoNumberSetting = "進貨單自動編號",
      .billName = "應付帳單",
      .billRight = 14,
      .bills = "billpay",
      .billLines = "billpay1",
      .cashSum = "付現總額",
      .noteSum = "付票總額",
      .bankSum = "轉帳匯款",
      .settledSum = "付款總額",
      .settling = "付款",
      .lineDate = "付款日期",
      .lineBankAmount = "轉帳匯款金額",
      .lineNote = "付票序號",
      .notes = "chko",
  };
  return side;
}

}  // namespace qorin::billing
