/*
 * Loads a fixed-width bank file into `bif` and, if it holds the home bank's head office under this
 * company's name, rebuilds `bankall` and `bankall1` from it. readRecords() reads and tidies the
 * records, loadDirectory() judges them, and replaceDirectory() divides them between the two
 * tables. An error in the log ends the load before the database is changed.
 */
#include "masterdata/rules/directoryload.h"

#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "platform/values/big5.h"
#include "schema/schema.h"

namespace qorin::masterdata {
namespace {

/// Each record with the line of the file that it came from.
struct Records {
  RowSet rows;
  std::vector<int> lines;
};

Records readRecords(Workstation& station, const QString& txtfile, logerror& errors) {
  if (txtfile.isEmpty()) throw Refusal("載入文字檔名稱不可空白");
  const QByteArray bytes =
      Drives::isDrivePath(txtfile)
          ? station.drives().read(txtfile)
          : readFile(station.folder().filePath(txtfile), txtfile);
  // A line cut short or run on would shift every field after the fault.
  std::vector<int> lines;
  RowSet records = fixedwidth::read(
      station.database().table("bif"), bytes, [&](qsizetype, const QString& reason) { errors.log(reason); },
      fixedwidth::Lines::Whole, &lines);
  // Runs backwards so that a removal does not shift records still to be visited. Rows and line
  // numbers are removed together, because lackOfHomeBank() pairs them by index: when record 1
  // goes, record 2 and its line number both move to 1.
  for (int at = int(records.size()) - 1; at >= 0; --at) {
    if (records[at].isBlank("bank") && records[at].isBlank("branch")) {
      records.remove(at);
      lines.erase(lines.begin() + at);
    }
  }
  for (Row& record : records) {
    record.set("shortname", big5::halfWidth(record.text("shortname")));
    for (const char* name : {"shortname", "title", "addr", "tel"}) {
      if (record.text(name).startsWith(u' ')) record.set(name, record.text(name).trimmed());
    }
  }
  return {std::move(records), std::move(lines)};
}

bool isHomeHeadOffice(const Row& record) {
  return record.text("bank") == schema::kHomeBank && record.isBlank("branch");
}

/// What a file without the home bank's own line lacks, and where, for the user to mend it.
QString lackOfHomeBank(const Records& records, const QString& company) {
  // Called only after no head office carried the company's name, so the first one found here must
  // have the wrong title; the message can then point to its line.
  for (int at = 0; at < int(records.rows.size()); ++at) {
    const Row& record = records.rows[at];
    if (!isHomeHeadOffice(record)) continue;
    return QString("第 %1 行是銀行代號 %2 的總行，但全銜「%3」不是以「%4」開頭.")
        .arg(records.lines[at])
        .arg(schema::kHomeBank, record.text("title"), company);
  }
  return QString("檔案中沒有銀行代號 %1、分行代號空白、全銜以「%2」開頭的總行資料.")
      .arg(schema::kHomeBank, company);
}

// The table is taken from the row set itself, so an empty set still names the table that it
// empties.
void replaceRows(Database& database, const RowSet& rows) {
  database.from(rows.table().name()).remove();
  database.insertAll(rows.table().name(), rows);
}

void replaceDirectory(Database& database, const RowSet& records) {
  RowSet banks(database.table("bankall"));
  RowSet branches(database.table("bankall1"));
  for (const Row& record : records) {
    // A blank branch code marks the bank itself: 004 with a blank goes to `bankall`, 004 with 0012
    // to `bankall1`.
    if (record.isBlank("branch")) {
      banks.append(
          {{"銀行代號", record["bank"]}, {"銀行名稱", record["shortname"]}, {"全銜", record["title"]}});
    } else {
      branches.append(
          {{"銀行代號", record["bank"]},
           {"分行代號", record["branch"]},
           {"分行名稱", record["shortname"]},
           {"全銜", record["title"]},
           {"電話", schema::directoryTelephone(record.text("tel"))}});
    }
  }
  replaceRows(database, banks);
  replaceRows(database, branches);
}

}  // namespace

bool loadDirectory(Workstation& station, const QString& txtfile, logerror& errors) {
  const Records read = readRecords(station, txtfile.trimmed(), errors);
  if (errors.iserror()) return false;
  const RowSet& records = read.rows;
  const bool isFromOurBank = std::ranges::any_of(records, [&](const Row& record) {
    return isHomeHeadOffice(record) && record.text("title").startsWith(station.osystem.company);
  });
  // Taken once the file has been read, and held until the function returns, so it spans the whole
  // transaction.
  const Presence::Alone alone(station.presence());
  Transaction transaction(station.database());
  replaceRows(station.database(), records);
  if (isFromOurBank) replaceDirectory(station.database(), records);
  // Commits before the refusal below. A file without the proper head office thus still leaves its
  // records in `bif`, while the directory stays as it was.
  transaction.commit();
  if (!isFromOurBank)
    throw Refusal("資料檔資料內容或格式錯誤\n" + lackOfHomeBank(read, station.osystem.company));
  return true;
}

}  // namespace qorin::masterdata
