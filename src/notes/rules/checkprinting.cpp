/*
 * Prepares checks for a separate printing step and reads back its outcome. notesInRange() picks
 * the notes, checkSequence() logs what is odd about them, and handOver() writes a layout file and
 * a data file to the workstation's drives and returns the argument for the printing step.
 * checkRecords() builds the data, one record per note, from the note, its account, its check book,
 * the payee and the settings. printResult() makes sense only after handOver() has cleared the old
 * result and the printing has run.
 */
#include "notes/rules/checkprinting.h"

#include "notes/rules/accounts.h"
#include "notes/rules/checkbooks.h"
#include "notes/rules/issued.h"
#include "platform/files/dbf.h"
#include "schema/chkprint.h"
#include "schema/schema.h"
#include "shell/rules/routines.h"

namespace qorin::notes {
namespace {

namespace chkprint = schema::chkprint;

constexpr int kPartsWithVouchers = 3;

bool isDigit(QChar character) { return character >= u'0' && character <= u'9'; }

/// The number that the text begins with, or 0.
qint64 leadingNumber(const QString& text) {
  // Stops at the first character that is not a digit: "0012A" gives 12. Text without a leading
  // digit gives 0.
  return QStringView(text.begin(), std::ranges::find_if_not(text, isDigit)).toLongLong();
}

// Blanks leading zeros but keeps the width, so that the columns stay aligned: "0705" becomes "
// 705".
QString blankzero(QString text) {
  for (qsizetype at = 0; at < text.size() && text[at] == u'0'; ++at) text[at] = u' ';
  return text;
}

QString flagText(bool flag) { return flag ? chkprint::kYes : chkprint::kNo; }

/// Into the fields `prefix`1, `prefix`2 and so on.
void setPieces(Row& record, const QString& prefix, const QString& text, const QList<int>& widths) {
  for (int number = 1; const QString& piece : big5::pieces(text, widths))
    record.set(prefix + QString::number(number++), piece);
}

/// `fields` names the whole date, its year, its month and its day.
void setDate(Row& record, const Names& fields, Date date) {
  const QString whole = date.toString();
  // Cuts by position: the year is characters 0 to 3, the month 5 and 6, the day 8 and 9. Only the
  // year loses its leading zeros.
  record.set({{fields[0], whole},
              {fields[1], blankzero(whole.left(4))},
              {fields[2], whole.mid(5, 2)},
              {fields[3], whole.mid(8, 2)}});
}

void setFace(Row& record, const Row& note, const Row& settings) {
  const Decimal amount = note.number("票據金額");
  record.set(
      {{"票據金額", amount.grouped(2)},
       {"付款合計", note.number("付款合計").grouped(2)},
       {"新臺幣", ntdollar(amount)},
       {"禁止背書", note.flag("禁止背書轉讓") ? "禁止背書轉讓" : ""},
       {"劃線", flagText(note.flag("劃線"))}});
  setDate(record, {"票到日期", "票到期年", "票到期月", "票到期日"}, note.date("票到期日"));
  setDate(record, {"開票日期", "開票年", "開票月", "開票日"}, note.date("開票日期"));
  // Reads the record, not the note, to repeat the amount as already grouped above.
  if (settings.flag("列印簽回聯金額")) record.set("簽回金額", record["票據金額"]);
  if (settings.flag("列印備註")) setPieces(record, "付款內容", note.text("付款內容"), {10, 10, 10, 10});
  // Empties both fields again when the setting is off, whatever the record held before.
  if (!settings.flag("列印帳號票號")) record.set({{"存款帳號", ""}, {"票據號碼", ""}});
}

void setDrawer(Row& record, Database& database, const Row& note, const Row& settings) {
  const auto book = bookOf(database, note);
  const bool withHeader = book && book->flag("列印抬頭");
  // Without a book, or with one not marked 列印抬頭, the header is a blank row, so the names below,
  // also those on the receipt part, come out empty.
  const Row header = withHeader ? database.findOrBlank("bank", {note["付款行庫"]}) : database.blank("bank");
  record.set({{"列印抬頭", flagText(withHeader)},
              {"銀行名稱", note["行庫名稱"]},
              {"戶名", header["戶名"]},
              {"英文抬頭", header["英文抬頭"]}});
  if (settings.flag("列印簽回聯抬頭"))
    record.set({{"簽回戶名", header["戶名"]}, {"簽回英文", header["英文抬頭"]}});
}

void setPayee(Row& record, Database& database, const Row& note) {
  const Row partner = database.findOrBlank("ctrl", note.values({"收票人類別", "收票人代號"}));
  setPieces(record, "收票人", note.text("收票人"), {30, 30});
  // The same name cut for narrower lines: 16 + 16 + 16 + 12 makes 60, as much as 30 + 30 above.
  setPieces(record, "收票人小", note.text("收票人"), {16, 16, 16, 12});
  // Widened before it is cut, because full-width characters take more room and would otherwise
  // overrun the pieces.
  setPieces(record, "地址", big5::fullWidth(partner.text("連絡地址").trimmed()), {40, 44});
  record.set("郵遞區號", partner["郵遞區號"]);
}

void setVouchers(Row& record, Database& database, const Row& note) {
  const int numberWidth = schema::fieldOf("chkodtl", "憑證單號").width;
  // Lines beyond kMostVoucherLines are left off, since the record has only numbered item fields to
  // hold them.
  const RowSet lines = database.from("chkodtl").where(field("序號") == note["序號"]).head(kMostVoucherLines);
  for (int number = 1; const Row& line : lines) {
    // Each line is one fixed-width text: date in 10, a blank, the number in its schema width, the
    // amount right-aligned in 14.
    record.set(
        schema::numbered("item", number++),
        cfix(blankzero(line.date("憑證日期").toString()), 10) + u' ' +
            cfix(line.text("憑證單號"), numberWidth) + line.number("憑證金額").grouped(2).rightJustified(14));
  }
}

QString argumentOf(const Row& settings) {
  const auto whole = [&](const Name& name) {
    // Halves round away from zero on both sides, so 1.5 gives 2 and -1.5 gives -2.
    return settings.number(name).rounded(0, Rounding::HalfAwayFromZero).toString();
  };
  // The order is fixed: number of parts, shiftx, shifty, printer.
  return QStringList{
      whole("支票聯式"), whole("shiftx"), whole("shifty"), settings.text("支票印表機").trimmed()}
      .join(u',');
}

}  // namespace

RowSet notesInRange(Database& database, const QString& kind, const QString& from, const QString& to) {
  const Query notes = database.from("chko").where(field("票別") == kind && field("票據號碼") >= from);
  // An empty `to` leaves the range open upwards. The order by number is what checkSequence()
  // relies on.
  return notes.where(to.isEmpty() ? Condition() : field("票據號碼") <= to).orderBy({"票據號碼"}).all();
}

void checkSequence(const RowSet& notes, const QString& from, logerror& errors) {
  // Splits the first number at its first digit: "AB0000012" gives the prefix "AB" and the expected
  // number 12.
  const QString prefix = from.first(std::ranges::find_if(from, isDigit) - from.begin());
  qint64 expected = leadingNumber(from.mid(prefix.size()));
  for (const Row& note : notes) {
    const QString number = note.text("票據號碼");
    const QString subject = "票據號碼:" + number;
    if (note.flag("已印出")) errors.log(subject + " 已印出");
    if (note.flag("作廢")) errors.log(subject + " 已作廢");
    if (!number.startsWith(prefix) || leadingNumber(number.mid(prefix.size())) != expected) {
      // Padded to as many digits as `from` has, so 13 is shown as AB0000013.
      const QString digits = QString::number(expected).rightJustified(from.size() - prefix.size(), u'0');
      errors.log(subject + " 不連號或重覆! 正確號碼(" + prefix + digits + ")");
    }
    // Counts on for each note, matched or not. With 12, 14, 15 the 14 is logged against 13, and
    // the 15 against 14 as well.
    ++expected;
  }
}

RowSet checkRecords(Database& database, const RowSet& notes, const Row& settings) {
  RowSet records = newtemp(schema::table("chkdata"));
  // Joined with the account first, because setDrawer() takes the bank name from 行庫名稱.
  for (const Row& note : withAccount(database, notes, "付款行庫")) {
    Row& record = records.append(note);
    setFace(record, note, settings);
    setDrawer(record, database, note, settings);
    setPayee(record, database, note);
    if (settings.integer("支票聯式") == kPartsWithVouchers) setVouchers(record, database, note);
  }
  return records;
}

QString handOver(Workstation& station, const QString& kind, const RowSet& notes) {
  // Read once, so that layout, records and argument all follow the same settings.
  const Row settings = cfg(station.database());
  const RowSet layout =
      station.checks()
          .from("chkfmt")
          .where(field("格式名稱") == chkprint::layoutName(kind, settings.integer("支票聯式")))
          .orderBy({"sheetno", "itemno"})
          .all();
  const Drives& drives = station.drives();
  drives.write(chkprint::kLayoutFile, dbf::write(layout, station.today()));
  drives.write(
      chkprint::kDataFile, dbf::write(checkRecords(station.database(), notes, settings), station.today()));
  // A result left from an earlier run would otherwise be taken by printResult() for the outcome of
  // this one.
  drives.erase(chkprint::kResultFile);
  return argumentOf(settings);
}

PrintResult printResult(const Drives& drives) {
  // No file means that no outcome has been reported; a file counts as printed unless it begins
  // with the failure mark.
  if (!drives.exists(chkprint::kResultFile)) return PrintResult::None;
  return drives.read(chkprint::kResultFile).startsWith(chkprint::kFailure)
             ? PrintResult::Bad
             : PrintResult::Printed;
}

}  // namespace qorin::notes
