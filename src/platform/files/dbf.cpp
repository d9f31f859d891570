/*
 * Turns a row set into the bytes of a dBASE III table file and reads such a file back. write()
 * builds the header with its field descriptors, then appends fixed-width records in Big5. read()
 * checks the sizes in the header against the file before it cuts out records, and passes each
 * stored text through parse(). descriptor() and readFields() must agree on the byte positions,
 * storedText() and parse() on the text forms.
 */
#include "platform/files/dbf.h"

#include <QtEndian>

#include "platform/files/file.h"
#include "platform/values/big5.h"
#include "platform/values/refusal.h"

namespace qorin::dbf {
namespace {

// dBASE III: a header, a descriptor for each field, then fixed records, each behind a deletion mark.
constexpr char kVersion = 0x03;
constexpr char kCodePage950 = 0x78;  // the language driver's number
constexpr char kEndOfHeader = 0x0D;
constexpr char kEndOfFile = 0x1A;
constexpr char kDeleted = '*';
constexpr int kHeaderBytes = 32;
constexpr int kDescriptorBytes = 32;
constexpr int kNameBytes = 10;
constexpr int kDateBytes = 8;
constexpr int kMostWidth = 255;

// A name already taken, in upper or lower case, gives up its last bytes for a number. ABCDEFGHIJK
// becomes ABCDEFGHIJ, and a following ABCDEFGHIJL becomes ABCDEFGHI1; a two-digit number leaves
// eight bytes of the name.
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

// A date takes eight bytes, as yyyyMMdd, whatever width its field has.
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
  throw Refusal("無法讀取資料表檔案，檔案不存在或已損毀：\n" + path);
}

// No value means damage, which read() refuses; blank text is not damage but gives the field's
// blank value. Text keeps its outer blanks, and a flag that does not begin with T or Y, in either
// case, is false.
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

template <typename Number>
void put(QByteArray& bytes, qsizetype at, Number number) {
  qToLittleEndian(number, bytes.data() + at);
}

template <typename Number>
Number take(QByteArrayView bytes, qsizetype at) {
  return qFromLittleEndian<Number>(bytes.data() + at);
}

// The name has ten bytes at most, so byte 10 stays zero and ends it. A width above 127 may turn
// negative as a char, but readFields() gets it back through quint8.
QByteArray descriptor(const QByteArray& name, const Field& field) {
  QByteArray bytes(kDescriptorBytes, '\0');
  bytes.replace(0, name.size(), name);
  bytes[11] = typeLetter(field);
  bytes[16] = char(storedWidth(field));
  bytes[17] = char(field.decimals);
  return bytes;
}

Fields readFields(QByteArrayView header, const QString& path) {
  Fields fields;
  // The strict comparison leaves room for the end mark: a header of 65 bytes holds one descriptor
  // at 32, and at 64 the loop ends.
  for (qsizetype at = kHeaderBytes; at + kDescriptorBytes < header.size() && header[at] != kEndOfHeader;
       at += kDescriptorBytes) {
    const QByteArrayView raw = header.sliced(at, 11);
    const auto name = big5::decode(raw.first(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0')));
    if (!name || name->isEmpty() || std::ranges::count(fields, Name(*name), &Field::name) > 0)
      refuseDamaged(path);
    Field field;
    field.name = *name;
    field.width = quint8(header[at + 16]);
    field.decimals = quint8(header[at + 17]);
    switch (header[at + 11]) {
      case 'N':
      case 'F': field.type = FieldType::Number; break;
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
  const Fields& fields = rows.table().fields();
  QByteArray header(kHeaderBytes, '\0');
  QStringList names;
  // Starts with the byte of the deletion mark. With a text field of 6 and a date, a record has 1 +
  // 6 + 8 = 15 bytes and the header 32 + 2 * 32 + 1 = 97.
  int recordBytes = 1;
  for (const Field& field : fields) {
    // The descriptor has a single byte for the width.
    if (storedWidth(field) > kMostWidth) throw Refusal("無法產生資料表檔案，欄位過寬：" + field.name.text());
    header += descriptor(big5::encode(uniqueName(field.name.text(), names)), field);
    recordBytes += storedWidth(field);
  }
  header += kEndOfHeader;
  constexpr int kHeaderYearBase = 1900;
  const QDate day = written.gregorian();
  header[0] = kVersion;
  // The year counts from 1900, so 2024 is stored as 124; without a valid day the three bytes stay
  // zero.
  if (day.isValid()) {
    header[1] = char(day.year() - kHeaderYearBase);
    header[2] = char(day.month());
    header[3] = char(day.day());
  }
  put(header, 4, quint32(rows.size()));
  // The header's length counts the end mark, so it is stored after that was added.
  put(header, 8, quint16(header.size()));
  put(header, 10, quint16(recordBytes));
  header[29] = kCodePage950;

  QByteArray bytes = header;
  bytes.reserve(header.size() + qsizetype(recordBytes) * rows.size() + 1);
  for (const Row& row : rows) {
    bytes += ' ';
    for (size_t i = 0; i < fields.size(); ++i) {
      bytes += big5::encode(cfix(storedText(fields[i], row.values()[i]), storedWidth(fields[i])));
    }
  }
  bytes += kEndOfFile;
  return bytes;
}

RowSet read(const QString& path) {
  const QByteArray bytes = [&] {
    try {
      return readFile(path);
    } catch (const Refusal&) {
      refuseDamaged(path);
    }
  }();
  if (bytes.size() < kHeaderBytes + 1) refuseDamaged(path);
  const quint32 count = take<quint32>(bytes, 4);
  const quint16 headerBytes = take<quint16>(bytes, 8);
  const quint16 recordBytes = take<quint16>(bytes, 10);
  // The order of the tests keeps the subtraction from going below zero and the division from
  // meeting a zero. A 143-byte file with a 97-byte header and 15-byte records has room for (143 -
  // 97) / 15 = 3 of them, so a count of 4 is refused.
  if (headerBytes < kHeaderBytes + 1 || headerBytes > bytes.size() || recordBytes < 1 ||
      count > quint64(bytes.size() - headerBytes) / recordBytes) {
    refuseDamaged(path);
  }
  RowSet rows(readFields(QByteArrayView(bytes).first(headerBytes), path));
  int widths = 1;
  for (const Field& field : rows.table().fields()) widths += field.width;
  // Once the widths add up to the record, the slices below cannot run past its end.
  if (widths != recordBytes) refuseDamaged(path);
  for (quint32 index = 0; index < count; ++index) {
    QByteArrayView record =
        QByteArrayView(bytes).sliced(headerBytes + qsizetype(index) * recordBytes, recordBytes);
    if (record[0] == kDeleted) continue;
    QByteArrayView rest = record.sliced(1);
    Row& row = rows.append();
    for (const Field& field : rows.table().fields()) {
      const auto text = big5::decode(rest.first(field.width));
      const auto value = text ? parse(field, *text) : std::nullopt;
      // One value that cannot be decoded or parsed refuses the whole file, not just its record.
      if (!value) refuseDamaged(path);
      row.set(field.name, *value);
      rest = rest.sliced(field.width);
    }
  }
  return rows;
}

}  // namespace qorin::dbf
