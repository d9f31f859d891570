/*
 * Builds the yearly withholding certificates in `saltax` from the pay records and writes them to a
 * fixed-width filing file. Building comes first: it numbers the certificates from the code kept in
 * `tax` and replaces those of the same year and company. Writing reads the stored certificates, so
 * later changes to pay reach the file only after another build. Both collect errors over all
 * employees before they give up.
 */
#include "payroll/rules/certificates.h"

#include <QRegularExpression>

#include "payroll/rules/pay.h"
#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "shell/rules/media.h"

namespace qorin::payroll {
namespace {

// Splits the starting code into a two-byte prefix and a number, then counts up. "AB00101" gives
// AB00101, then AB00102.
class CertificateNumbers {
 public:
  explicit CertificateNumbers(const QString& code) {
    // Matches any text, if need be with no digits at all; toInt then yields 0 and the count starts
    // there.
    static const QRegularExpression leadingNumber("^ *([0-9]*)");
    const QStringList parts = big5::pieces(code, {kPrefixBytes, kDigits});
    prefix_ = cfix(parts.value(0), kPrefixBytes);
    next_ = leadingNumber.match(parts.value(1)).captured(1).toInt();
  }

  QString next() {
    const QString digits = QString::number(next_++).rightJustified(kDigits, u'0');
    // After 99999 the number has six digits. Refusing here keeps it from outgrowing the five
    // places behind the prefix.
    if (digits.size() > kDigits) throw Refusal("製單編號將超過 99999, 請改用較小的流水號起始碼");
    return prefix_ + digits;
  }

 private:
  static constexpr int kPrefixBytes = 2;
  static constexpr int kDigits = 5;

  QString prefix_;
  int next_ = 0;
};

/// For each employee on file, by code: the sums of the year's pay records and who was paid.
RowSet yearlyPay(Database& database, const TaxYear& year) {
  // These names must match the aliases in the query below. The join leaves out pay whose employee
  // is not on file, and the order by employee code decides who gets which certificate number.
  const Fields sums = {N("paid", 18), N("withheld", 18), N("first", 2), N("last", 2)};
  return database.select(
      database.table("emp").only({"員工代號", "姓名", "身份證字號", "身份證錯誤", "戶籍地址"}) + sums,
      "SELECT 員工代號, 姓名, 身份證字號, 身份證錯誤, 戶籍地址, paid, withheld, first, last"
      " FROM (SELECT 員工代號, sum(固定薪資 + 非固定薪資) paid, sum(所得稅) withheld, min(月份) first, "
      "max(月份) last"
      "       FROM salmon WHERE 年度 = ? AND 公司編號 = ? GROUP BY 員工代號)"
      " JOIN emp USING (員工代號) ORDER BY 員工代號",
      {year.年度, year.公司編號});
}

void setFullWidth(Row& row, const Name& name, const QString& text) {
  row.set(name, big5::fullWidth(cfix(text, row.table().field(name).width)));
}

void fillCertificate(Row& certificate, const TaxYear& year, const Row& pay) {
  certificate.set(
      {{"年度", year.年度},
       {"公司編號", year.公司編號},
       {"所得人代號", pay["員工代號"]},
       {"身份證號", pay["身份證字號"]},
       {"錯誤註記", pay.flag("身份證錯誤") ? "A" : ""},
       {"起始年", year.年度},
       {"起始月", pay["first"]},
       {"終止年", year.年度},
       {"終止月", pay["last"]}});
  setFullWidth(certificate, "所得人姓名", pay.text("姓名"));
  setFullWidth(certificate, "所得人地址", pay.text("戶籍地址"));
  setComputed(
      certificate, pay.text("員工代號"),
      {{"給付總額", pay["paid"]},
       {"扣繳稅額", pay["withheld"]},
       {"給付淨額", pay.number("paid") - pay.number("withheld")}});
}

/// The codes become a file's name, so they must not be able to name another path.
QString fileCode(const Row& company, const Name& name) {
  // Anchored, so the whole code must match: "A1/B" is refused although it contains letters and
  // digits.
  static const QRegularExpression lettersAndDigits(QRegularExpression::anchoredPattern("[A-Za-z0-9]+"));
  // Checked apart from the pattern, which a blank would also fail, so that the message names the
  // real reason.
  if (company.isBlank(name)) throw Refusal("公司資料的「" + name.text() + "」不可空白");
  if (!lettersAndDigits.match(company.text(name)).hasMatch())
    throw Refusal("公司資料的「" + name.text() + "」只能是英文字母或數字");
  return company.text(name);
}

void fillFilingRecord(Row& record, const Row& certificate, const Row& company, Date today, logerror& errors) {
  RecordWriter writer(record, "員工 " + certificate.text("所得人代號") + " 的", errors);
  for (const char* name : {"製單編號", "所得人代號", "身份證號", "錯誤註記", "所得人姓名", "所得人地址"})
    writer.text(name, certificate.text(name));
  for (const char* name : {"給付總額", "扣繳稅額", "給付淨額"})
    writer.amount(name, certificate.number(name), 0);
  // Only the last two digits of the year are filed, filled with zeros: 113 becomes 13 and 105
  // becomes 05.
  writer.zeroFilled("年度", QString::number(certificate.integer("年度") % 100))
      .text("稽徵機關", company.text("所得稅稽徵機關"))
      .text("媒體代號", company.text("所得稅媒體代號"))
      .text("格式", kSalaryIncome)
      .text("統一編號", company.text("統一編號"))
      .text("流水號", certificate.text("製單編號"))
      .date("檔案製作日期", today);
}

}  // namespace

bool buildCertificates(Database& database, const TaxYear& year, logerror& errors) {
  Transaction transaction(database);
  // The first build for a year and company creates the numbering row, starting from zero.
  auto numbering = database.from("tax").where(year.rows()).first();
  if (!numbering)
    numbering = database.insert(
        "tax", {{"年度", year.年度}, {"公司編號", year.公司編號}, {"流水號起始碼", "0000000"}});
  CertificateNumbers numbers(numbering->text("流水號起始碼"));
  RowSet certificates(database.table("saltax"));
  for (const Row& pay : yearlyPay(database, year)) {
    Row& certificate = certificates.append({{"製單編號", numbers.next()}});
    // An error is logged and the loop goes on, so one run reports the trouble with every
    // certificate.
    logTooWide(errors, [&] { fillCertificate(certificate, year, pay); });
  }
  // Leaves before the old certificates are removed and without a commit.
  if (errors.iserror()) return false;
  database.from("saltax").where(year.rows()).remove();
  database.insertAll("saltax", certificates);
  transaction.commit();
  return true;
}

void setNumberingCode(Database& database, const TaxYear& year, const QString& code) {
  Transaction transaction(database);
  // Changes only an existing numbering row. Certificates already built keep their numbers until
  // the next build.
  database.from("tax").where(year.rows()).update({{"流水號起始碼", code}});
  transaction.commit();
}

QString writeFilingFile(Workstation& station, const TaxYear& year) {
  constexpr int kErrorsShown = 10;
  if (year.年度 == 0) throw Refusal("年度不可空白");
  if (year.公司編號.isEmpty()) throw Refusal("公司不可空白");
  Database& database = station.database();
  const RowSet certificates = database.from("saltax").where(year.rows()).all();
  if (certificates.isEmpty()) throw Refusal("此年度及公司沒有扣繳憑單，請先執行資料產生");
  // A company that is not on file comes back blank, and fileCode then refuses it for its blank
  // code.
  const Row company = database.findOrBlank("own", {year.公司編號});
  const QString office = fileCode(company, "所得稅稽徵機關");
  const QString name = office + fileCode(company, "所得稅媒體代號") + ".TXT";

  logerror errors;
  RowSet incs = newtemp(database.table("incs0605"));
  for (const Row& certificate : certificates)
    fillFilingRecord(incs.append(), certificate, company, station.today(), errors);
  // Stands before writeFile, so a single faulty record means that no file is written. At most ten
  // messages are shown.
  if (errors.iserror())
    throw Refusal("無法產生申報檔：\n" + errors.messages().mid(0, kErrorsShown).join(u'\n'));
  writeFile(station.folder().filePath(name), fixedwidth::write(incs), name);
  return name;
}

}  // namespace qorin::payroll
