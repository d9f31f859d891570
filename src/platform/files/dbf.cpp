#include "platform/files/dbf.h"

#include <shapefil.h>

#include <QTemporaryDir>

#include "platform/files/file.h"
#include "platform/values/big5.h"
#include "platform/values/refusal.h"

namespace qorin::dbf {
namespace {

constexpr const char* kCodePage950 = "LDID/120";
constexpr int kNameBytes = 10;
constexpr int kDateBytes = 8;

using Handle = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

QString uniqueName(const QString& name, QStringList& taken) {
  QString cut = big5::left(name, kNameBytes);
  for (int n = 1; taken.contains(cut, Qt::CaseInsensitive); ++n) {
    const QString suffix = QString::number(n);
    cut = big5::left(name, kNameBytes - int(suffix.size())) + suffix;
  }
  return taken.emplace_back(cut);
}

char typeLetter(const Field& field) {
  switch (field.type) {
    case FieldType::Number: return 'N';
    case FieldType::Date: return 'D';
    case FieldType::Flag: return 'L';
    default: return 'C';
  }
}

int storedWidth(const Field& field) { return field.type == FieldType::Date ? kDateBytes : field.width; }

QString storedText(const Field& field, const Value& value) {
  switch (field.type) {
    case FieldType::Number: return value.number().toString(field.decimals).rightJustified(field.width);
    case FieldType::Date: return value.date().iso().remove(u'-');
    case FieldType::Flag: return value.flag() ? "T" : "F";
    default: return value.printed();
  }
}

[[noreturn]] void refuseDamaged(const QString& path) {
  throw Refusal("無法讀取資料表檔案, 檔案不存在或已損毀:\n" + path);
}

std::optional<Value> parse(const Field& field, const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return field.blank();
  if (field.type == FieldType::Flag) return Value(QString("TtYy").contains(trimmed[0]));
  if (field.type == FieldType::Text) return text;
  if (field.type == FieldType::Date) {
    const Date date(QDate::fromString(trimmed, "yyyyMMdd"));
    return date.isEmpty() ? std::nullopt : std::optional<Value>(date);
  }
  const auto number = Decimal::parse(trimmed);
  return number && field.holds(*number) ? std::optional<Value>(*number) : std::nullopt;
}

Fields readFields(DBFHandle file, const QString& path) {
  Fields fields;
  for (int i = 0; i < DBFGetFieldCount(file); ++i) {
    char rawName[XBASE_FLDNAME_LEN_READ + 1] = {};
    Field field;
    DBFGetFieldInfo(file, i, rawName, &field.width, &field.decimals);
    const auto name = big5::decode(QByteArray(rawName));
    if (!name || std::ranges::count(fields, Name(*name), &Field::name) > 0) refuseDamaged(path);
    field.name = *name;
    switch (DBFGetNativeFieldType(file, i)) {
      case 'N': field.type = FieldType::Number; break;
      case 'D': field.type = FieldType::Date; break;
      case 'L': field.type = FieldType::Flag; break;
      default: field.type = FieldType::Text;
    }
    fields.push_back(field);
  }
  return fields;
}

}  // namespace

QByteArray write(const RowSet& rows, Date written) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("table.dbf");
  const Refusal failure("無法產生資料表檔案, 請檢查磁碟空間是否足夠.");
  Handle file(folder.isValid() ? DBFCreateEx(QFile::encodeName(path), kCodePage950) : nullptr, DBFClose);
  if (!file) throw failure;
  constexpr int kHeaderYearBase = 1900;
  const QDate day = written.gregorian();
  if (day.isValid()) DBFSetLastModifiedDate(file.get(), day.year() - kHeaderYearBase, day.month(), day.day());
  const Fields& fields = rows.table().fields();
  QStringList names;
  for (const Field& field : fields) {
    const QByteArray name = big5::encode(uniqueName(field.name.text(), names));
    if (DBFAddNativeFieldType(file.get(), name, typeLetter(field), storedWidth(field), field.decimals) < 0)
      throw failure;
  }
  // Whole records, because the library's own number writer passes through floating point.
  for (int index = 0; const Row& row : rows) {
    QByteArray record = " ";
    for (size_t i = 0; i < fields.size(); ++i) {
      record += big5::encode(cfix(storedText(fields[i], row.values()[i]), storedWidth(fields[i])));
    }
    if (!DBFWriteTuple(file.get(), index++, record.data())) throw failure;
  }
  const qsizetype expected = file->nHeaderLength + qsizetype(file->nRecordLength) * rows.size();
  file.reset();
  QByteArray bytes = readFile(path);
  if (bytes.size() < expected) throw failure;
  return bytes;
}

RowSet read(const QString& path) {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.Error = [](const char*) {};  // The refusal says it, in the user's words.
  const Handle file(DBFOpenLL(QFile::encodeName(path), "rb", &hooks), DBFClose);
  if (!file) refuseDamaged(path);
  RowSet rows(readFields(file.get(), path));
  for (int index = 0; index < DBFGetRecordCount(file.get()); ++index) {
    const char* record = DBFReadTuple(file.get(), index);
    if (!record) refuseDamaged(path);
    if (record[0] == '*') continue;
    QByteArrayView rest(record + 1, file->nRecordLength - 1);
    Row& row = rows.append();
    for (const Field& field : rows.table().fields()) {
      const auto text = field.width <= rest.size() ? big5::decode(rest.first(field.width)) : std::nullopt;
      const auto value = text ? parse(field, *text) : std::nullopt;
      if (!value) refuseDamaged(path);
      row.set(field.name, *value);
      rest = rest.sliced(field.width);
    }
  }
  return rows;
}

}  // namespace qorin::dbf
