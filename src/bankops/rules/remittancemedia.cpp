/*
 * Turns remittances into the records of two files and packs them, with the rows themselves, into
 * one batch. For each remittance the branch name is looked up, the row is checked and the rmt0
 * record is filled; the rmtedi record follows only if none of this logged a fault. A fault does
 * not stop the loop, and a batch is returned in any case, so the caller has to look at the log
 * before using it.
 */
#include "bankops/rules/remittancemedia.h"

#include "bankops/rules/payments.h"
#include "masterdata/rules/directory.h"
#include "schema/schema.h"

namespace qorin::bankops {
namespace {

/// The full-width names of branches, each looked up once; blank for a code that the directory lacks.
class BranchNames {
 public:
  explicit BranchNames(Database& database) : database_(database) {}

  QString operator()(const QString& code) {
    QString& name = names_[code];
    // A code that the directory lacks gets a name made of blanks, which is not empty, so it too is
    // looked up only once.
    if (name.isEmpty())
      name = fullWidthField(database_.findOrBlank("bankall1", masterdata::branchKey(code)), "分行名稱");
    return name;
  }

 private:
  Database& database_;
  QHash<QString, QString> names_;
};

void checkRemittance(const Row& remittance, const QString& branch, logerror& errors) {
  const auto require = [&](bool given, const char* otherwise) {
    if (!given) errors.log(remittance.text("匯款編號") + otherwise);
  };
  require(!remittance.isBlank("匯款金額"), "匯款金額不可空白");
  require(!remittance.isBlank("收款人帳號"), "收款人帳號不可空白");
  require(!remittance.isBlank("收款人戶名"), "收款人戶名不可空白");
  require(!remittance.isBlank("申請人"), "申請人不可空白");
  require(!remittance.isBlank("付款行庫"), "付款單位代號不可空白");
  // The name of an unknown branch is a row of full-width blanks, so a test for an empty string
  // would let it pass.
  require(!big5::isBlank(branch), "付款單位代號錯誤");
}

void fillRmt0(RecordWriter record, const Row& remittance, const QString& branch) {
  const QString branchCode = remittance.text("付款行庫");
  record.text("匯款類別", schema::isHomeBranch(branchCode) ? "01" : "61")
      .text("付款單位代號", branchCode)
      .text("付款單位名稱", branch)
      .amount("匯款金額", remittance.number("匯款金額"))
      .amount("手續費", remittance.number("手續費"))
      .amount("郵電費", remittance.number("郵電費"))
      .zeroFilled("收款人帳號", remittance.text("收款人帳號"))
      .text("收款人戶名", fullWidthField(remittance, "收款人戶名"))
      .text("申請人", fullWidthField(remittance, "申請人"))
      .text("備註", fullWidthField(remittance, "備註"));
}

// Takes the payee's name from the finished rmt0 record, where it is already in full width, so
// fillRmt0 must have run on that record first.
void fillRmtedi(RecordWriter record, const Row& remittance, const Row& rmt0) {
  // Trimmed one by one because two of these texts are joined: blanks left at the end of the first
  // would stand in the middle of the result.
  const auto stripped = [&](const Name& name) { return big5::halfWidth(remittance.text(name)).trimmed(); };
  record.text("收款銀行代號", remittance.text("付款行庫"))
      .amount("付款金額", remittance.number("匯款金額"))
      .text("收款人帳號", remittance.text("收款人帳號"))
      .text("收款人姓名", rmt0.text("收款人戶名"))
      .text("身份證號", remittance.text("統一編號"))
      .text("付款憑證說明", stripped("申請人") + stripped("備註"));
}

}  // namespace

MediaBatch remittanceBatch(Database& database, RowSet remittances, Date 匯款日期, logerror& errors) {
  RowSet rmt0 = newtemp(schema::table("rmt0"));
  RowSet rmtedi = newtemp(schema::table("rmtedi"));
  BranchNames branchName(database);
  for (const Row& remittance : remittances) {
    const QString number = remittance.text("匯款編號");
    const QString branch = branchName(remittance.text("付款行庫"));
    // The log is shared by all remittances, so only its growth from here on tells whether this one
    // has faults.
    const qsizetype earlier = errors.messages().size();
    checkRemittance(remittance, branch, errors);
    fillRmt0({rmt0.append(), number, errors}, remittance, branch);
    // The second file would only repeat the faults of the first.
    if (errors.messages().size() == earlier)
      fillRmtedi({rmtedi.append(), number, errors}, remittance, rmt0.back());
  }
  MediaBatch batch{.kind = kRMT0, .rows = std::move(remittances), .stamps = {{"匯款日期", 匯款日期}}};
  batch.files.push_back({"rmt0.dat", std::move(rmt0)});
  batch.files.push_back({"rmtedi.dat", std::move(rmtedi)});
  return batch;
}

}  // namespace qorin::bankops
