/*
 * Declares, as plain data, the pick lists, the records of the files exchanged with the bank and
 * the tables of the check database. schema.cpp adds templates to the main catalog and makes
 * checkLayoutTables the check catalog, while unstoredLayouts belongs to neither and is found
 * through table(). Helpers hold the field lists that several entries share, so that those entries
 * cannot drift apart.
 */
#include "schema/tables.h"

// Pick lists, and the record of every file: its fields in order, at their widths in Big5 bytes.
// clang-format off
namespace qorin::schema {
namespace {

// The bill number and line have the widths of the same fields in billpay1, so a picked payment can
// be led back to its bill line. Here the mark comes first, whereas rmtspick and mediapk have it
// last.
Fields billLinePick() { return {L("挑選"), C("帳單編號", 8), C("項次", 2)}; }

// The widths add up to the 143 bytes of the record, so widening one field moves those after it and
// changes the record length.
Fields media8Record() {
  return {C("交易代號", 4), C("斷線後送序", 10), C("帳號", 11), C("統一編號", 10), C("是否檢查", 1), C("轉帳戶名", 60),
          C("交易金額", 15), C("主辦行", 3), C("細項", 2), C("帳戶別", 1), C("扣款別", 1), C("預定扣帳日", 8),
          C("存摺摘要", 16), C("保留項", 1)};
}

Fields interchangeRecord() {
  return {C("收款銀行代號", 7), C("付款金額", 13), C("收款人帳號", 14), C("收款人姓名", 60), C("身份證號", 10),
          C("付款憑證說明", 60)};
}

}  // namespace

// These entries share one set of names with the stored tables, because mainTables includes them
// and table() returns the first match.
Catalog templates() {
  return {
    {"trf8pre", chkiFields() + Fields{L("確定代收")}},
    {"rmtspick", rmtsFields() + Fields{L("挑選")}},
    {"mediapk", mediasFields() + Fields{L("挑選")}},
    {"billpayr", billLinePick() + rmtsFields()},
    {"billpayk", billLinePick() + mediasFields()},

    // trf8.dat, 160 bytes
    {"trf8", {C("帳號", 11), C("戶名", 40), C("受託行類別", 1), C("票據號碼", 9), C("票據到期日", 8), C("發票人帳號", 14),
              C("付款人", 30), C("票據金額", 15), C("票據付款行代號", 7), C("票據是否電告", 1), C("受託行代號", 3),
              C("備註", 6), C("保留欄位", 14), C("資料狀況", 1)}},
    // rmt0.dat, 368 bytes
    {"rmt0", {C("匯款類別", 2), C("付款單位代號", 7), C("付款單位名稱", 40), C("匯款金額", 15), C("手續費", 7),
              C("郵電費", 7), C("收款人帳號", 14), C("收款人戶名", 120), C("申請人", 80), C("備註", 76)}},
    // MEDIA8.DAT, 143 bytes, and the work record that all three transfer files are made from
    {"media8", media8Record()},
    {"media8p", media8Record()},
    // The withholding-tax filing file, 218 bytes
    {"incs0605", {C("年度", 2), C("製單編號", 7), C("所得人代號", 6), C("身份證號", 10), C("錯誤註記", 1),
                  C("所得人姓名", 10), C("所得人地址", 120), C("稽徵機關", 3), C("媒體代號", 4), C("格式", 2),
                  C("統一編號", 10), C("流水號", 7), C("給付總額", 10), C("扣繳稅額", 10), C("給付淨額", 10),
                  C("檔案製作日期", 6)}},

    // bif.txt, 162 bytes
    {"bif", {C("bank", 3), C("branch", 4), C("shortname", 20), C("title", 40), C("addr", 80), C("tel", 15)}},
    // usrdk., 95 bytes
    {"usrdk", {C("存款帳號", 11), C("交易日期", 7), C("交易時間", 6), C("交易序號", 6), C("交易代號", 4),
               C("交易狀態代號", 1), C("借代別代號", 2), C("交易金額", 15), C("餘額", 15), C("餘額正負號", 1),
               C("票據號碼", 7), C("摘要", 20)},
     {{"sheetno", {"存款帳號", "交易日期", "交易序號"}}}},
    // trf9.dat, 80 bytes
    {"trf9", {C("票據收受日期", 8), C("票據收妥到期日", 8), C("票據到期日", 8), C("票據號碼", 9), C("存款帳號", 11),
              C("票據金額", 15), C("備註", 20), C("銷帳記號", 1)}},
  };
}

// MEDIA.DAT is media8 without the 60-byte 轉帳戶名, with two bytes less for the date and eight less
// for 存摺摘要: 143 - 70 = 73. Its sequence field is also named differently, 斷線送序號 instead of 斷線後送序,
// so the two do not match by name.
Catalog unstoredLayouts() {
  return {
    // rmtedi.dat and mededi.dat, 164 bytes
    {"rmtedi", interchangeRecord()},
    {"mededi", interchangeRecord()},
    // MEDIA.DAT, 73 bytes
    {"media", {C("交易代號", 4), C("斷線送序號", 10), C("帳號", 11), C("統一編號", 10), C("是否檢查", 1),
               C("交易金額", 15), C("主辦行", 3), C("細項", 2), C("帳戶別", 1), C("扣款別", 1), C("預定扣帳日", 6),
               C("存摺摘要", 8), C("保留項", 1)}},
  };
}

// The order of the chkdata fields matters beyond this table: the first layouts store a field's
// position plus one as itemno, so a field put in the middle renumbers those after it. The 16 item
// fields match the two columns of eight voucher lines that those layouts place.
Catalog checkLayoutTables() {
  return {
    // x and y are millimetres from the top left corner of the paper.
    {"chkfmt", {C("格式名稱", 10), N("sheetno", 1), N("itemno", 3), C("dataitem", 20), N("x", 6, 1), N("y", 6, 1),
                C("fontname", 30), N("fontsize", 3), L("fontbold")},
     {{"格式名稱", {"格式名稱", "dataitem"}}}},
    {"chkdata", Fields{C("序號", 6), C("票據號碼", 9), C("存款帳號", 11), C("戶名", 40), C("英文抬頭", 60),
                       C("行庫代號", 7), C("銀行名稱", 30), C("收票人代號", 6), C("收票人", 60), C("收票人1", 30),
                       C("收票人2", 32), C("收票人小1", 16), C("收票人小2", 16), C("收票人小3", 16), C("收票人小4", 16),
                       C("郵遞區號", 5), C("地址1", 44), C("地址2", 120), C("票據金額", 18), C("付款合計", 18),
                       C("新臺幣", 60), C("付款內容", 40), C("付款內容1", 10), C("付款內容2", 10), C("付款內容3", 10),
                       C("付款內容4", 14), C("禁止背書", 12), C("劃線", 1), C("列印抬頭", 1), C("票到日期", 10),
                       C("票到期年", 4), C("票到期月", 2), C("票到期日", 2), C("開票日期", 10), C("開票年", 4),
                       C("開票月", 2), C("開票日", 2), C("簽回金額", 18), C("簽回戶名", 40), C("簽回英文", 60)}
                + series("item", 16, C({}, 40))},
  };
}

}  // namespace qorin::schema
