/*
 * Builds the three files of a transfer diskette and adds up transfers by credit and debit.
 * transferBatch first derives the values that all records share from the terms, then checks each
 * transfer and fills its media8 record. The other two files depend on that record: mededi takes
 * its passbook text from there, and the short file is made from the whole of media8 at the end.
 * Faults are logged without stopping the loop, and the batch is returned either way.
 */
#include "bankops/rules/transfermedia.h"

#include "bankops/rules/payments.h"
#include "bankops/rules/transfers.h"
#include "schema/schema.h"
#include "shell/rules/routines.h"

namespace qorin::bankops {
namespace {

/// By the fourth digit of the account, which tells its type; empty for a type that takes no transfers.
QString transactionCode(const Row& transfer) {
  const bool isCredit = transfer.text("交易別") == kCredit;
  const QString account = transfer.text("轉帳帳號");
  // An account of three characters or fewer is read as having a blank there and gets no code. With
  // a 3 as fourth digit, a credit gives 3797 and anything else 3497; checkTransfer is what catches
  // a 交易別 that is neither credit nor debit.
  switch (account.size() > 3 ? account[3].toLatin1() : ' ') {
    case '1':
    case '2':
    case '5':
    case '6': return isCredit ? "1797" : "1497";
    case '3': return isCredit ? "3797" : "3497";
    default: return {};
  }
}

QString idCheckCode(const QString& id) {
  const int length = big5::width(id.trimmed());
  // Measured without surrounding blanks: a width of 8 gives "1", 10 gives "2", and any other, an
  // empty ID included, gives "0".
  return length == 8 ? "1" : length == 10 ? "2" : "0";
}

/// The values of the terms that every record repeats.
struct Common {
  // The whole code goes into mededi, while 主辦行 is a part cut out of it.
  QString branchCode;
  QString 主辦行;
  QString 預定扣帳日;
};

void checkTransfer(const Row& transfer, const Common& common, logerror& errors) {
  const auto require = [&](bool given, const char* otherwise) {
    if (!given) errors.log(transfer.text("轉帳編號") + otherwise);
  };
  const QString account = transfer.text("轉帳帳號");
  const QString kind = transfer.text("交易別");
  require(!transactionCode(transfer).isEmpty(), R"(. 轉帳帳號第四碼不為 "1", "2", "3", "5","6")");
  require(!account.isEmpty(), ". 帳號不可空白");
  // An empty account passes here because the line before has reported it already.
  require(account.isEmpty() || isHomeAccount(account), ". 轉帳帳號錯誤");
  require(!transfer.isBlank("交易金額"), ". 交易金額不可空白");
  require(!big5::isBlank(common.主辦行), ". 公司銀行編號不可空白");
  require(!transfer.isBlank("摘要"), ". 存摺摘要不可空白");
  require(kind == kCredit || kind == kDebit, ". 交易別須為入帳或扣款");
}

void fillMedia8(RecordWriter record, const Row& transfer, const Common& common) {
  record.text("交易代號", transactionCode(transfer))
      .text("帳號", transfer.text("轉帳帳號"))
      .text("統一編號", transfer.text("統一編號"))
      .text("是否檢查", idCheckCode(transfer.text("統一編號")))
      .text("轉帳戶名", transfer.text("轉帳戶名"))
      .amount("交易金額", transfer.number("交易金額"))
      .text("主辦行", common.主辦行)
      .text("細項", transfer.text("交易別") == kCredit ? "31" : "32")
      .text("預定扣帳日", common.預定扣帳日)
      .text("存摺摘要", fullWidthField(transfer, "摘要"));
}

// Written for credits only. The passbook text comes from the media8 record, where it is already in
// full width, so fillMedia8 must run first.
void fillMededi(RecordWriter record, const Row& transfer, const Row& media8, const Common& common) {
  record.text("收款銀行代號", common.branchCode)
      .amount("付款金額", transfer.number("交易金額"))
      .text("收款人帳號", transfer.text("轉帳帳號"))
      .text("收款人姓名", transfer.text("轉帳戶名"))
      .text("身份證號", transfer.text("統一編號"))
      .text("付款憑證說明", media8.text("存摺摘要"));
}

/// The short record is the long one without the name, and with two digits of the year.
RowSet shortened(const RowSet& media8, const Common& common) {
  RowSet media = newtemp(schema::table("media"));
  // Keeps the end of the text, so that the characters dropped to fit the narrower field come off
  // the front of the year.
  const Value date = common.預定扣帳日.right(media.table().field("預定扣帳日").width);
  media.appendAll(media8);
  // Replaces the date that the records have from the long layout, so it has to follow appendAll.
  for (Row& record : media) record.set("預定扣帳日", date);
  return media;
}

}  // namespace

TransferTotals totalsOf(std::span<const Row> transfers, const std::function<bool(const Row&)>& counts) {
  TransferTotals totals;
  for (const Row& transfer : transfers) {
    // Without a function every transfer counts.
    if (counts && !counts(transfer)) continue;
    if (transfer.text("交易別") == kCredit) {
      ++totals.入帳筆數;
      totals.入帳總金額 += transfer.number("交易金額");
    } else if (transfer.text("交易別") == kDebit) {
      ++totals.扣款筆數;
      totals.扣款總金額 += transfer.number("交易金額");
    }
  }
  return totals;
}

MediaBatch transferBatch(RowSet transfers, const TransferTerms& terms, logerror& errors) {
  const QString branchCode = terms.account.text("行庫代號");
  // 主辦行 is the fourth to sixth character of the branch code: 1234567 gives 456. A code of three
  // characters or fewer leaves it empty, and checkTransfer then logs that for each transfer.
  const Common common{branchCode, branchCode.mid(3, 3), todate(terms.預定扣帳日)};
  RowSet media8 = newtemp(schema::table("media8"));
  RowSet mededi = newtemp(schema::table("mededi"));
  for (const Row& transfer : transfers) {
    const QString subject = transfer.text("轉帳編號") + ". ";
    // The log may already hold faults of earlier transfers, so its size is noted here and compared
    // after this one is checked and filled.
    const qsizetype earlier = errors.messages().size();
    checkTransfer(transfer, common, errors);
    fillMedia8({media8.append(), subject, errors}, transfer, common);
    // The second file would only repeat the faults of the first.
    if (errors.messages().size() == earlier && transfer.text("交易別") == kCredit)
      fillMededi({mededi.append(), subject, errors}, transfer, media8.back(), common);
  }
  // The rows are moved away here, so nothing below may read `transfers` again.
  MediaBatch batch{
      .kind = kMEDIA8,
      .rows = std::move(transfers),
      .stamps = {{"轉帳日期", terms.轉帳日期},
                 {"預定扣帳日", terms.預定扣帳日},
                 {"扣款帳號", terms.account["存款帳號"]},
                 {"行庫代號", branchCode}}};
  // Has to be built before the next line moves media8 into the batch.
  RowSet media = shortened(media8, common);
  batch.files.push_back({"MEDIA8.DAT", std::move(media8)});
  batch.files.push_back({"mededi.dat", std::move(mededi)});
  batch.files.push_back({"MEDIA.DAT", std::move(media)});
  return batch;
}

}  // namespace qorin::bankops
