#include "bankops/rules/returnfiles.h"

#include <numeric>

#include "platform/store/rowids.h"
#include "schema/schema.h"
#include "shell/rules/media.h"
#include "shell/rules/routines.h"

namespace qorin::bankops {
namespace {

QString importError(const MediaKind& kind, const QString& text) { return kind.code + (" 轉入錯誤, " + text); }

/// What is wrong with the lines of one file, told in the file's order whichever pass finds it.
class FileErrors {
 public:
  explicit FileErrors(logerror& errors) : errors_(errors) {}
  FileErrors(const FileErrors&) = delete;
  FileErrors& operator=(const FileErrors&) = delete;
  /// Also when the import fails part-way, as a message logged at once would have been.
  ~FileErrors() {
    std::ranges::stable_sort(found_, {}, &Found::place);
    for (const Found& found : found_) errors_.log(found.text);
  }

  /// A line that was left out, with the number of records read before it.
  void skipped(qsizetype recordsBefore, const QString& text) { found_.push_back({2 * recordsBefore, text}); }
  /// The record at that position of the file.
  void at(qsizetype record, const QString& text) { found_.push_back({2 * record + 1, text}); }

 private:
  struct Found {
    qsizetype place;
    QString text;
  };
  logerror& errors_;
  std::vector<Found> found_;
};

RowSet readRecords(Workstation& station, const QString& path, const Name& layout, const MediaKind& kind,
                   FileErrors& errors) {
  return copyfrom(station, path, schema::table(layout), [&](qsizetype before, const QString& reason) {
    errors.skipped(before, importError(kind, reason));
  });
}

/// The positions of the records in the order of their layout's key, stable among equal keys.
std::vector<qsizetype> inKeyOrder(const RowSet& records) {
  std::vector<int> key;
  for (const Name& field : records.table().key()) key.push_back(records.table().indexOf(field));
  std::vector<qsizetype> order(size_t(records.size()));
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](qsizetype a, qsizetype b) {
    for (const int i : key) {
      if (const int compared = records[a].values()[i].compare(records[b].values()[i])) return compared < 0;
    }
    return false;
  });
  return order;
}

/// Logs the import and drops the lines of the one before. Answers the transaction's number.
QString beginImport(Workstation& station, const MediaKind& kind) {
  station.database().from(kind.table).remove();
  return logTransaction(station.database(), kind, station.now());
}

/// Reads the digits of one record, and notes the first field that is not what the layout says. A field
/// is named, or given by its position for a reader of many records.
class RecordReader {
 public:
  explicit RecordReader(const Row& record) : record_(record) {}

  /// With two implied decimals. A blank or broken-off amount is no zero.
  Decimal amount(int at) {
    const QString& digits = record_.values()[at].text();
    if (!fillsField(at, digits)) return fault(at, Decimal());
    return Decimal::fromUnits(digits.toLongLong(), 2);
  }
  Decimal amount(const Name& name) { return amount(record_.table().indexOf(name)); }

  /// The sign takes a position, so the largest amounts cannot be stored as negative ones.
  Decimal signedAmount(const Name& name, const Name& sign, const Field& storedIn) {
    const int at = record_.table().indexOf(name);
    const Decimal value = record_.text(sign) == u"+" ? amount(at) : -amount(at);
    return storedIn.holds(value) ? value : fault(at, Decimal());
  }

  /// ROC year, month and day; blanks are no date.
  Date date(int at) {
    const QStringView digits = record_.values()[at].text();
    if (digits.isEmpty()) return {};
    if (!fillsField(at, digits)) return fault(at, Date());
    const Date date =
        Date::roc(digits.chopped(4).toInt(), digits.last(4).first(2).toInt(), digits.last(2).toInt());
    return date.isEmpty() ? fault(at, date) : date;
  }
  Date date(const Name& name) { return date(record_.table().indexOf(name)); }

  /// Tells the fault, if there is one, of the record at that position, naming it by that field.
  bool isSound(const MediaKind& kind, const Name& id, FileErrors& errors, qsizetype at) const {
    if (faulty_ < 0) return true;
    const Name& field = record_.table().fields()[faulty_].name;
    errors.at(at, importError(kind, field.text() + "不正確(" + id.text() + u':' + record_.text(id) + u')'));
    return false;
  }

 private:
  bool fillsField(int at, QStringView digits) const {
    return digits.size() == record_.table().fields()[at].width && big5::isDigits(digits);
  }

  template <typename Blank>
  Blank fault(int at, Blank blank) {
    if (faulty_ < 0) faulty_ = at;
    return blank;
  }

  const Row& record_;
  int faulty_ = -1;
};

/// The code of the first company account with each account number.
QHash<QString, QString> accountCodes(Database& database) {
  QHash<QString, QString> codes;
  database.from("bank").where(field("存款帳號").isSet()).forEach([&](const Row& account) {
    if (!codes.contains(account.text("存款帳號")))
      codes.insert(account.text("存款帳號"), account.text("編號"));
  });
  return codes;
}

RowSet statementLines(Database& database, const RowSet& usrdk, const QString& number, FileErrors& errors) {
  const QHash<QString, QString> accounts = accountCodes(database);
  RowSet lines(database.table("cnl"));
  const Table& layout = usrdk.table();
  const Table& stored = lines.table();
  const Taking taking(layout, stored);
  // Positions found once for the whole file.
  const int accountIn = layout.indexOf("存款帳號");
  const int dateIn = layout.indexOf("交易日期");
  const int amountIn = layout.indexOf("交易金額");
  const int sideIn = layout.indexOf("借代別代號");
  const int stateIn = layout.indexOf("交易狀態代號");
  const Field& balanceField = stored.field("餘額");
  const int dateAt = stored.indexOf("交易日期");
  const int stateAt = stored.indexOf("交易狀態");
  const int bankAt = stored.indexOf("行庫編號");
  const int numberAt = stored.indexOf("交易號碼");
  const int balanceAt = stored.indexOf("餘額");
  const int creditAt = stored.indexOf("存入");
  const int debitAt = stored.indexOf("支出");
  for (const qsizetype at : inKeyOrder(usrdk)) {
    const Row& record = usrdk[at];
    const QString& accountNumber = record.values()[accountIn].text();
    const auto account = accounts.constFind(accountNumber);
    if (account == accounts.cend()) {
      errors.at(at, "USRDK 轉入錯誤, 無此存款帳號(" + accountNumber + u')');
      continue;
    }
    RecordReader read(record);
    const Date date = read.date(dateIn);
    const Decimal amount = read.amount(amountIn);
    const Decimal balance = read.signedAmount("餘額", "餘額正負號", balanceField);
    if (!read.isSound(kUSRDK, "交易序號", errors, at)) continue;
    Row& line = lines.append();
    taking.into(line, record);
    line.setAt(dateAt, date);
    line.setAt(stateAt, record.values()[stateIn]);
    line.setAt(bankAt, *account);
    line.setAt(numberAt, number);
    line.setAt(balanceAt, balance);
    const QString& side = record.values()[sideIn].text();
    if (side == u"CR") line.setAt(creditAt, amount);
    if (side == u"DB") line.setAt(debitAt, amount);
  }
  return lines;
}

// The bank reports a check by its last seven characters, and its word counts whatever the amount.
void cashDebitedChecks(Database& database) {
  // Each paid number is looked up in the index of the checks' ends, byte for byte; the concatenations drop
  // the columns' collation, without which that index cannot serve them. The paid lines are gathered first
  // so that a container made before the index scans its checks once, never once for each line.
  database.execute(R"(
      WITH paid AS MATERIALIZED (SELECT 票據號碼 || '' AS number, 行庫編號 || '' AS account FROM cnl
                                 WHERE 支出 > 0 AND 票據號碼 NOT IN ('', '0000000'))
      UPDATE chko SET 已兌現 = 1, 作廢 = 0 FROM paid
      WHERE chko.已兌現 = 0 AND substr(chko.票據號碼, -7) COLLATE BINARY = paid.number
        AND chko.付款行庫 || '' = paid.account)");
}

/// The stored results, and for each the position of its record in the file.
struct Results {
  RowSet lines;
  std::vector<qsizetype> records;
};

Results resultLines(Database& database, const RowSet& trf9, const QString& number, FileErrors& errors) {
  RowSet lines(database.table("trcnl"));
  const Table& layout = trf9.table();
  const Table& stored = lines.table();
  const Taking taking(layout, stored);
  // Where a field stands in the record and in the stored line, found once for the whole file.
  const auto columns = [&](const Name& name) {
    return std::pair(layout.indexOf(name), stored.indexOf(name));
  };
  const std::array dates = {columns("票據收受日期"), columns("票據收妥到期日"), columns("票據到期日")};
  const auto [amountIn, amountAt] = columns("票據金額");
  const int numberAt = stored.indexOf("交易號碼");
  std::vector<qsizetype> records;
  for (qsizetype position = 0; const Row& record : trf9) {
    RecordReader read(record);
    Row& line = lines.append();
    taking.into(line, record);
    for (const auto& [in, at] : dates) line.setAt(at, read.date(in));
    line.setAt(amountAt, read.amount(amountIn));
    line.setAt(numberAt, number);
    if (read.isSound(kTRF9, "票據號碼", errors, position)) {
      records.push_back(position);
    } else {
      lines.remove(lines.size() - 1);
    }
    ++position;
  }
  return {std::move(lines), std::move(records)};
}

/// For each stored result in turn, the amount of the first note with its number, under that note's id;
/// the id is 0 when there is none.
RowSet notesOfResults(Database& database) {
  return database.select(
      database.table("chki").only({"票據金額"}),
      "SELECT note.票據金額, note.rowid FROM trcnl AS result LEFT JOIN chki AS note ON note.rowid = "
      "(SELECT min(rowid) FROM chki WHERE 票據號碼 = result.票據號碼 AND result.票據號碼 <> '') ORDER BY "
      "result.rowid");
}

/// What a result's mark changes in its note; nothing, for an unknown mark.
Assignments settlement(const QString& mark, Date date) {
  if (mark == u"1") return {{"兌現日期", date}, {"已兌現", true}, {"退票", false}, {"領回", false}};
  if (mark == u"2") return {{"退票日期", date}, {"已兌現", false}, {"退票", true}};
  if (mark == u"3") return {{"領回日期", date}, {"已兌現", false}, {"領回", true}};
  return {};
}

/// Collects the notes that are settled alike, to write them together.
class Settlements {
 public:
  explicit Settlements(Database& database) : database_(database) {}

  void add(const Row& note, const QString& mark, Date date) {
    // Several results for one note take effect in the order of the file.
    if (waiting_.contains(note.id())) write();
    waiting_.insert(note.id());
    alike_[{mark, date}].push_back(note.id());
  }

  void write() {
    for (const auto& [result, ids] : std::exchange(alike_, {})) {
      const Assignments changes = settlement(result.first, result.second);
      if (!changes.empty()) database_.from("chki").where(isAnyRow(ids)).update(changes);
    }
    waiting_.clear();
  }

 private:
  Database& database_;
  std::map<std::pair<QString, Date>, std::vector<qint64>> alike_;
  QSet<qint64> waiting_;
};

void settleNotes(Database& database, const Results& results, FileErrors& errors) {
  const int numberWidth = results.lines.table().field("票據號碼").width;
  const RowSet notes = notesOfResults(database);
  Settlements settlements(database);
  for (int at = 0; const Row& result : results.lines) {
    const Row& note = notes[at];
    const qsizetype record = results.records[size_t(at++)];
    if (note.id() != 0 && note["票據金額"] == result["票據金額"]) {
      settlements.add(note, result.text("銷帳記號"), result.date("票據收妥到期日"));
    } else {
      errors.at(
          record,
          (note.id() == 0 ? "無此代收票據序號(" : "代收票據金額不符, 序號(") + cfix(result.text("備註"), 6) +
              "), 票據號碼:(" + cfix(result.text("票據號碼"), numberWidth) + u')');
    }
  }
  settlements.write();
}

}  // namespace

void importStatement(Workstation& station, QChar drive, logerror& errors) {
  FileErrors found(errors);
  const RowSet usrdk = readRecords(station, Drives::pathOn(drive, "usrdk."), "usrdk", kUSRDK, found);
  Database& database = station.database();
  Transaction transaction(database);
  const QString number = beginImport(station, kUSRDK);
  database.insertAll("cnl", statementLines(database, usrdk, number, found));
  cashDebitedChecks(database);
  transaction.commit();
}

void importCollectionResults(Workstation& station, QChar drive, logerror& errors) {
  FileErrors found(errors);
  const RowSet trf9 = readRecords(station, Drives::pathOn(drive, "trf9.dat"), "trf9", kTRF9, found);
  Database& database = station.database();
  Transaction transaction(database);
  const Results results = resultLines(database, trf9, beginImport(station, kTRF9), found);
  database.insertAll("trcnl", results.lines);
  settleNotes(database, results, found);
  transaction.commit();
}

}  // namespace qorin::bankops
