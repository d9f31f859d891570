/*
 * Declares the stored tables of the main database, section by section, for schema.cpp to join into
 * one catalog. Small helpers fix the width and kind of fields that recur, so that a code has the
 * same shape in the table that owns it and in those that refer to it. Three field lists are also
 * used by the pick lists in layouts.cpp, which makes a change to them reach further than this
 * file.
 */
#include "schema/tables.h"

// A table is its name, its fields and its tags. The first tag is the key; the screens and rules
// keep keys unique, the store does not. Tags named "by…" only serve queries.
// clang-format off
namespace qorin::schema {
namespace {

// The usual name serves tables with one year; saltax passes its own names for the years in which a
// period starts and ends.
Field year(Name name = "年度") { return N(std::move(name), 4).plain(); }
Field money(Name name) { return N(std::move(name), 16, 2); }
Field partnerKind(Name name) { return C(std::move(name), 10); }
// A code identifies a partner only together with its kind, as the key of ctrl shows: the same code
// may stand once under 客戶 and once under 廠商. The code fields of cus, sup and emp come from here as
// well and so keep the same width.
Field partnerCode(Name name) { return C(std::move(name), 6).upper(); }
// Three characters for the bank and four for the branch, the two key fields of bankall1 joined:
// 888 and 0010 make 8880010. isHomeBranch relies on the bank coming first.
Field branchCode(Name name) { return C(std::move(name), 7); }
// For numeric line numbers. The bill lines billsal1 and billpay1 do not use it: their 項次 is text
// of two bytes.
Field lineNumber() { return N("項次", 4).plain(); }

// Gives copies of one model field under listed names, where series numbers them. The model's own
// name is dropped, which is why callers pass an empty one.
Fields alike(const Field& like, const Names& names) {
  Fields fields;
  for (const Name& name : names) fields.push_back(like.named(name));
  return fields;
}

// Shared by rmts, which puts a number and a date in front, and rmtset, which is keyed by the payee
// alone. The fee width is a parameter because it is 10 in rmts and 7 in rmtset, so a fee from rmts
// may be too wide for rmtset.
Fields remittance(int feePositions) {
  return {partnerKind("收款人類別"), partnerCode("收款人代號"), C("收款人戶名", 60), branchCode("付款行庫").upper(),
          C("收款人帳號", 14).upper(), C("統一編號", 10).upper(), money("匯款金額"),
          N("手續費", feePositions, 2), N("郵電費", feePositions, 2), money("總金額"), C("申請人", 40), C("備註", 38)};
}

// Shared by medias and mediaset. 摘要 is part of the key of mediaset, so one partner can have a row
// for each kind of transfer. Its 8 bytes equal the key of c_media and just hold 應付帳款, four
// characters of two bytes in Big5.
Fields transfer() {
  return {partnerKind("轉帳人類別"), partnerCode("轉帳人代號"), C("轉帳戶名", 60), C("轉帳帳號", 11),
          C("統一編號", 10).upper(), money("交易金額"), C("摘要", 8), C("交易別", 4)};
}

// The number has the width of the key of logfile. trcnl and cnl carry the same field without the
// mark.
Fields sendingMarks() { return {L("已存入磁片"), C("交易號碼", 4)}; }

// Only the three names differ between the two sides: 應收金額, 預收金額 and 未收金額 for out, 應付金額, 預付金額 and
// 未付金額 for txi. The order of the fields is the same for both.
Fields voucherAmounts(Name due, Name advance, Name open) {
  return {C("承辦公司", 2).upper(), C("發票號碼", 10), N("稅額型態", 1), N("合計金額", 12), N("折讓金額", 9),
          N("營業稅", 12), N(std::move(due), 12), N(std::move(advance), 9), N(std::move(open), 12)};
}

// The number must bear the name of the master's key, because the views link lines to their master
// through it: 出貨單號 for out1, 進貨單號 for txi1.
Fields voucherLine(Name number, int pricePositions) {
  return {C(std::move(number), 8), lineNumber(), C("貨品編號", 6).upper(), C("品名規格", 40), C("單位", 6),
          N("數量", 11, 2), N("單價", pricePositions, 2), N("小計", 12)};
}

// Customers and suppliers get the same bill apart from the partner's code and the settled amounts.
// Those are three ways of paying followed by their total, for example 實收現金, 實收票據, 實收匯款 and 收款總額.
Fields bill(Name partner, const Names& settled) {
  return Fields{C("帳單編號", 8), year(), N("月份", 2), partnerCode(std::move(partner)), C("承辦公司", 2).upper(),
                D("帳單起日"), D("帳單迄日")}
       + alike(money({}), {"上期結欠", "本期金額", "本期合計", "本期折讓"}) + alike(money({}), settled)
       + Fields{money("本期結欠"), L("已轉下期"), L("touched")};
}

}  // namespace

Fields chkiFields() {
  return Fields{C("序號", 6), C("票據號碼", 9).upper(), money("票據金額"), D("收票日期"), D("票到期日"), D("預定兌現日"),
                D("託收日期"), L("已兌現"), D("兌現日期"), L("領回"), D("領回日期"), L("退票"), D("退票日期"),
                L("墊付票款"), L("票據貼現"), branchCode("付款行庫").upper(), C("發票人帳號", 14),
                partnerKind("付票人類別"), partnerCode("付票人代號"), C("付款人", 30), C("收款內容", 40),
                C("存款銀行", 2).upper()} + sendingMarks();
}

Fields rmtsFields() { return Fields{C("匯款編號", 6), D("匯款日期")} + remittance(10) + sendingMarks(); }

// The 6-byte 轉帳編號 also stands in salmon, where the by_transfer tag finds the salaries that belong
// to a transfer.
Fields mediasFields() {
  return Fields{C("轉帳編號", 6), D("轉帳日期")} + transfer()
       + Fields{C("扣款帳號", 11), branchCode("行庫代號"), D("預定扣帳日")} + sendingMarks();
}

// The rows of _code name other tables of this section, such as c_unit and c_dept, so renaming one
// of those means changing its row in _code as well.
Catalog shellTables() {
  // cfg has no tag, hence no key; the first installation gives it a single row. The rights of user
  // come from kStoredRights, the same constant that bounds the loop giving the supervisor all of
  // them.
  return {
    {"cfg", {C("menuname", 20), L("年度4位數"), N("媒體中文內碼", 1), N("間隔日", 1), N("手續費", 3), N("郵電費", 3),
             L("不計手續郵電費"), L("出貨單自動編號"), L("進貨單自動編號"), N("支票聯式", 1), N("shiftx", 4),
             N("shifty", 4), L("列印簽回聯金額"), L("列印帳號票號"), L("列印簽回聯抬頭"), L("列印備註"),
             C("支票印表機", 128), L("加班費免稅"), N("非固定薪資稅率", 4, 2), L("非固定稅款自動計算"), L("UPG稅額")}},
    {"user", Fields{C("username", 10).upper(), C("cname", 10), C("passwd", 128)} + series("sys", kStoredRights, N({}, 1)),
     {{"username", {"username"}}}},
    {"_code", {C("代碼檔", 10), C("代碼說明", 20)}},
    {"c_unit", {C("單位", 6)}},
    {"c_bank", {C("存款類型", 4), C("說明", 20)}},
    {"c_dept", {C("部門代號", 2), C("部門名稱", 20)}, {{"部門代號", {"部門代號"}}}},
    {"c_edu", {C("學歷", 10)}},
    {"c_family", {C("代號", 2), C("名稱", 10)}, {{"代號", {"代號"}}}},
    {"calendar", {D("日期"), N("工作天", 1)}, {{"日期", {"日期"}}}},
  };
}

// 付款行庫 does not mean one kind of code throughout. In cus, sup and emp it is a branch code of seven
// bytes, while in chko it has two, the width of 編號 in bank.
Catalog masterTables() {
  // A row of cusdept is identified by customer and 分支機構, not by its line number. out stores that
  // same pair, with equal widths, to name a delivery place.
  return {
    {"own", {C("公司編號", 2).upper(), C("公司簡稱", 16), C("公司名稱", 60), C("英文名稱", 80), C("公司地址", 80),
             C("統一編號", 10), C("電話一", 20), C("電話二", 20), C("電話三", 20), C("傳真機", 20), C("負責人", 10),
             C("付票銀行編號", 2).upper(), C("所得稅稽徵機關", 3).upper(), C("所得稅媒體代號", 4).upper()},
     {{"公司編號", {"公司編號"}}}},
    {"bank", {C("編號", 2).upper(), branchCode("行庫代號"), C("存款帳號", 11).digits(), C("戶名", 40), C("英文抬頭", 60),
              C("存款類別", 4), L("票貼帳戶"), L("列印抬頭")},
     {{"bank_no", {"編號"}}}},
    {"bankall", {C("銀行代號", 3).upper(), C("銀行名稱", 10), C("全銜", 40)}, {{"bank_no", {"銀行代號"}}}},
    {"bankall1", {C("銀行代號", 3).upper(), C("分行代號", 4).upper(), C("分行名稱", 20), C("全銜", 40), C("電話", 18)},
     {{"bank_no", {"銀行代號", "分行代號"}}}},
    {"ctrl", {partnerKind("交易對象"), partnerCode("代號"), C("名稱", 60), branchCode("行庫代號").upper(), C("帳號", 14),
              C("統一編號", 10).upper(), C("郵遞區號", 5), C("連絡地址", 80)},
     {{"ctrl", {"交易對象", "代號"}}}},
    {"partner", {partnerKind("交易對象"), L("系統預設")}, {{"交易對象", {"交易對象"}}}},
    {"cus", {partnerCode("客戶編號"), C("簡稱", 16), C("公司全銜", 60), C("統一編號", 10).upper(), C("電話1", 20),
             C("電話2", 20), C("電話3", 20), C("傳真", 20), C("連絡人", 15), C("負責人", 15), N("結帳日期", 2),
             C("公司地址", 80), C("付款方式", 4), C("發票聯式", 4), C("付款帳號", 14).digits(),
             branchCode("付款行庫").digits(), C("郵遞區號", 5)},
     {{"cusno", {"客戶編號"}}}},
    {"cusdept", {partnerCode("客戶編號"), lineNumber(), C("分支機構", 10), C("送貨地址", 80)},
     {{"addr", {"客戶編號", "分支機構"}}}},
    {"sup", {partnerCode("廠商編號"), C("簡稱", 10), C("公司全銜", 60), C("統一編號", 10).upper(), C("電話1", 20),
             C("電話2", 20), C("傳真", 20), C("公司地址", 80), C("寄帳單地址", 80), C("負責人", 10), C("聯絡人", 10),
             N("結帳日期", 2), C("付款方式", 4), C("付款帳號", 14).digits(), branchCode("付款行庫").digits(),
             C("郵遞區號", 5)},
     {{"sup_no", {"廠商編號"}}}},
    {"pro", {C("貨品編號", 6).upper(), C("品名規格", 40), C("單位", 6), N("進價", 19, 2), N("單價", 19, 2)},
     {{"prono", {"貨品編號"}}}},
  };
}

// The 6-byte 序號 of chki and chko is what bill lines store as 收票序號 and 付票序號, next to a copy of the
// 9-byte note number. These widths have to change together.
Catalog noteTables() {
  // The expression in by_number_end turns AB1234567 into 1234567, which fits the 7-byte 票據號碼 of
  // usrdk and cnl.
  return {
    {"chki", chkiFields(),
     {{"chk_no", {"序號"}}, {"票據號碼", {"票據號碼"}}, {"by_sent", {"已存入磁片", "序號"}}, {"by_received", {"收票日期"}},
      {"by_due", {"票到期日"}}, {"by_expected", {"預定兌現日"}}, {"by_collected", {"託收日期"}}, {"by_cashed", {"兌現日期"}}}},
    {"chko", {C("序號", 6), C("票據號碼", 9).upper(), C("票別", 4), C("付款行庫", 2).upper(), N("票據金額", 13, 2),
              money("付款合計"), D("開票日期"), D("票到期日"), partnerKind("收票人類別"), partnerCode("收票人代號"),
              C("收票人", 60), C("付款內容", 40), L("禁止背書轉讓"), L("劃線"), L("已兌現"), L("作廢"), L("已印出")},
     {{"chk_no", {"序號"}}, {"by_number", {"票據號碼"}}, {"by_issued", {"開票日期"}}, {"by_due", {"票到期日"}},
      // A bank statement names a check by the last seven characters of its number.
      {"by_number_end", {}, "substr(票據號碼, -7) COLLATE BINARY"}}},
    {"chkodtl", {C("序號", 6), lineNumber(), D("憑證日期"), C("憑證單號", 12), N("憑證金額", 13, 2)},
     {{"by_note", {"序號", "項次"}}}},
    {"chkobook", {C("起始票號", 9).upper(), C("終止票號", 9).upper(), C("付款銀行編號", 2).upper(), C("票別", 4),
                  L("列印抬頭"), L("用訖"), C("最後使用號碼", 9).upper()},
     {{"起始票號", {"起始票號"}}}},
  };
}

// trcnl and cnl hold what the trf9 and usrdk records carry as text, with real dates and amounts
// and with a transaction number added.
Catalog bankTables() {
  // cnl differs from usrdk in more than its types: it has separate fields for 存入 and 支出 where the
  // file has one amount with a code, and a bank number of two bytes where the file has the
  // account.
  return {
    {"rmts", rmtsFields(), {{"sheetno", {"匯款編號"}}}},
    {"rmtset", remittance(7), {{"交易對象", {"收款人類別", "收款人代號"}}}},
    {"medias", mediasFields(), {{"sheetno", {"轉帳編號"}}}},
    {"mediaset", transfer(), {{"交易對象", {"轉帳人類別", "轉帳人代號", "摘要"}}}},
    {"c_media", {C("轉帳摘要", 8), C("交易別", 4)}, {{"轉帳摘要", {"轉帳摘要"}}}},
    {"logfile", {C("交易號碼", 4), T("交易時間"), C("交易名稱", 12), C("交易代碼", 6), L("交易取消")},
     {{"交易號碼", {"交易號碼"}}}},
    {"trcnl", {D("票據收受日期"), D("票據收妥到期日"), D("票據到期日"), C("票據號碼", 9), C("存款帳號", 11),
               money("票據金額"), C("備註", 20), C("銷帳記號", 1), C("交易號碼", 4)}},
    {"cnl", {C("行庫編號", 2), D("交易日期"), C("交易時間", 6), C("交易代號", 4), C("交易序號", 6), C("摘要", 20),
             C("票據號碼", 7), C("交易狀態", 1), money("存入"), money("支出"), money("餘額"), C("交易號碼", 4)}},
  };
}

// The salary slots tie three tables together. emp and salmon have columns basic01 to basic16,
// salmon also plus01 to plus06 and minus01 to minus05, and subj has a row for each slot. Its
// 7-byte 科目代碼 exactly fits the longest of these names, such as basic16.
Catalog payrollTables() {
  const Field pay = N({}, 6);
  Fields brackets = {N("月薪所得", 6)};
  // The column names come from the function that also fills the table in firstrows.cpp, so both
  // sides agree on all twelve.
  for (int dependants = 0; dependants <= kMostDependants; ++dependants) brackets.push_back(pay.named(dependantsColumn(dependants)));
  // The key of salmon includes 發薪序次, which allows several pay runs in a month. timon lacks it, so
  // those runs share one attendance row per employee.
  return {
    {"emp", Fields{partnerCode("員工代號"), C("姓名", 10), C("身份證字號", 10).upper(), L("身份證錯誤"), C("性別", 2),
                   C("血型", 4), L("已婚"), D("出生日期"), D("到職日期"), D("離職日期"), C("籍貫", 10), C("學歷", 10),
                   C("現任部門", 2), C("現任職稱", 16), C("連絡地址", 60), C("戶籍地址", 60), C("電話1", 16),
                   C("電話2", 16), C("郵遞區號", 5), C("公司編號", 2).upper(), M("人事記錄"),
                   branchCode("付款行庫").digits(), C("薪資帳號", 11).upper(), C("薪別", 4), L("自動計算"),
                   N("申報薪資", 6), N("固定稅款", 6), N("投保金額", 6), N("扶養人數", 2), N("眷屬投保人數", 2),
                   N("勞保費", 5), N("健保費", 5), D("勞保加保日"), D("勞保退保日"), D("健保加保日"), D("健保退保日")}
            + series("basic", kBasicSlots, pay),
     {{"員工代號", {"員工代號"}}}},
    {"emp1", {partnerCode("員工代號"), lineNumber(), C("姓名", 10), C("身份證字號", 10).upper(), C("稱謂", 2),
              D("出生日期"), D("加保日期"), D("退保日期")},
     {{"員工代號", {"員工代號"}}}},
    {"salmon", Fields{year(), N("月份", 2), C("發薪序次", 1).digits(), partnerCode("員工代號"), C("公司編號", 2).upper(),
                      C("部門", 2)}
               + series("basic", kBasicSlots, pay) + series("plus", kPlusSlots, pay) + series("minus", kMinusSlots, pay)
               + alike(pay, {"加班費", "全勤獎金", "勞保費", "健保費", "固定稅額", "非固定稅額", "所得稅", "固定薪資",
                             "非固定薪資", "免稅薪資", "應領總額", "扣款總額", "實付薪資"})
               + Fields{L("已轉帳"), C("轉帳編號", 6), L("資料鎖定")},
     {{"dateman", {"年度", "月份", "發薪序次", "員工代號"}}, {"by_transfer", {"轉帳編號"}}}},
    {"timon", Fields{year(), N("月份", 2), partnerCode("員工代號")}
              + alike(N({}, 2), {"工作天數", "總出勤天數", "遲到次數", "早退次數"})
              + alike(N({}, 5, 2), {"正工天數", "曠職天數", "公假天數", "病假天數", "婚假天數", "喪假天數", "產假天數"})
              + alike(N({}, 6, 2), {"加班天數", "事假天數"}) + alike(N({}, 5), {"遲到分鐘", "早退分鐘", "未打卡次數"}),
     {{"dateman", {"年度", "月份", "員工代號"}}}},
    {"subj", {C("科目代碼", 7), C("科目名稱", 12), L("免稅"), L("固定薪資"), L("減項")}, {{"科目代碼", {"科目代碼"}}}},
    {"montax", brackets, {{"salary", {"月薪所得"}}}},
    {"tax", {year(), C("公司編號", 2).upper(), C("流水號起始碼", 7).upper()}, {{"年度公司", {"年度", "公司編號"}}}},
    {"saltax", {year(), C("公司編號", 2), C("製單編號", 7), partnerCode("所得人代號"), C("身份證號", 10), C("錯誤註記", 1),
                C("所得人姓名", 20), C("所得人地址", 120), C("國內有無住所", 2), N("退職服務年", 2), N("退職服務月", 2),
                year("起始年"), N("起始月", 2), year("終止年"), N("終止月", 2), N("給付總額", 7), N("扣繳稅額", 7),
                N("給付淨額", 7)},
     {{"製單編號", {"年度", "公司編號", "製單編號"}}}},
  };
}

// Sales and purchases mirror each other: out with out1 and billsal, txi with txi1 and billpay. The
// shared helpers keep the masters and bills in step, but the two bill line tables are written out
// separately and have to be matched by hand.
Catalog billingTables() {
  // A bill can be found by its number or by year, month, company and partner, so the second tag of
  // billsal and billpay leads from a period to its bill.
  return {
    {"out", Fields{C("出貨單號", 8), D("出貨日期"), partnerCode("客戶編號"), C("分支機構", 10)}
            + voucherAmounts("應收金額", "預收金額", "未收金額"),
     {{"sheetno", {"出貨單號"}}, {"by_date", {"出貨日期"}}}},
    {"out1", voucherLine("出貨單號", 11), {{"sheetno", {"出貨單號", "項次"}}}},
    {"txi", Fields{C("進貨單號", 8), D("進貨日期"), partnerCode("廠商編號")}
            + voucherAmounts("應付金額", "預付金額", "未付金額"),
     {{"sheetno", {"進貨單號"}}, {"by_date", {"進貨日期"}}}},
    {"txi1", voucherLine("進貨單號", 12), {{"by_voucher", {"進貨單號", "項次"}}}},
    {"billsal", bill("客戶編號", {"實收現金", "實收票據", "實收匯款", "收款總額"}),
     {{"sheetno", {"帳單編號"}}, {"客戶編號", {"年度", "月份", "承辦公司", "客戶編號"}}}},
    {"billsal1", {C("帳單編號", 8), C("項次", 2), D("收款日期"), N("現金", 15), N("匯款", 15), money("票面金額"),
                  C("票號", 9), D("票到期日"), C("收票序號", 6), C("備註", 40)},
     {{"sheetno", {"帳單編號", "項次"}}}},
    {"billpay", bill("廠商編號", {"付現總額", "付票總額", "轉帳匯款", "付款總額"}),
     {{"sheetno", {"帳單編號"}}, {"廠商編號", {"年度", "月份", "承辦公司", "廠商編號"}}}},
    {"billpay1", {C("帳單編號", 8), C("項次", 2), D("付款日期"), N("現金", 13), money("票面金額"), N("轉帳匯款金額", 13),
                  C("票號", 9), D("票到期日"), C("付票序號", 6), L("已轉帳匯款"), C("備註", 40)},
     {{"sheetno", {"帳單編號", "項次"}}}},
  };
}

}  // namespace qorin::schema
