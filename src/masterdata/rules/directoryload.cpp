#include "masterdata/rules/directoryload.h"

#include "platform/files/file.h"
#include "platform/files/fixedwidth.h"
#include "platform/values/big5.h"
#include "schema/schema.h"

namespace qorin::masterdata {
namespace {

RowSet readRecords(Workstation& station, const QString& txtfile, logerror& errors) {
  if (txtfile.isEmpty()) throw Refusal("載入文字檔名稱不可空白");
  const QByteArray bytes =
      Drives::isDrivePath(txtfile)
          ? station.drives().read(txtfile)
          : readFile(station.folder().filePath(txtfile), txtfile);
  // A line cut short or run on would shift every field after the fault.
  RowSet records = fixedwidth::read(
      station.database().table("bif"), bytes, [&](qsizetype, const QString& reason) { errors.log(reason); },
      fixedwidth::Lines::Whole);
  records.removeIf([](const Row& record) { return record.isBlank("bank") && record.isBlank("branch"); });
  for (Row& record : records) {
    record.set("shortname", big5::halfWidth(record.text("shortname")));
    for (const char* name : {"shortname", "title", "addr", "tel"}) {
      if (record.text(name).startsWith(u' ')) record.set(name, record.text(name).trimmed());
    }
  }
  return records;
}

void replaceRows(Database& database, const RowSet& rows) {
  database.from(rows.table().name()).remove();
  database.insertAll(rows.table().name(), rows);
}

void replaceDirectory(Database& database, const RowSet& records) {
  RowSet banks(database.table("bankall"));
  RowSet branches(database.table("bankall1"));
  for (const Row& record : records) {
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
  const RowSet records = readRecords(station, txtfile.trimmed(), errors);
  if (errors.iserror()) return false;
  const bool isFromOurBank = std::ranges::any_of(records, [&](const Row& record) {
    return record.text("bank") == schema::kHomeBank && record.isBlank("branch") &&
           record.text("title").startsWith(station.osystem.company);
  });
  const Presence::Alone alone(station.presence());
  Transaction transaction(station.database());
  replaceRows(station.database(), records);
  if (isFromOurBank) replaceDirectory(station.database(), records);
  transaction.commit();
  if (!isFromOurBank) throw Refusal("資料檔資料內容或格式錯誤");
  return true;
}

}  // namespace qorin::masterdata
