/*
 * Builds a workbook in memory from the inside out: values become records, records become sheets,
 * and a globals part that lists where each sheet begins goes before them. That one stream is then
 * wrapped in a compound file. Sheets must be built before the globals, which need their sizes, and
 * the offsets count from the start of the stream, not of the file.
 */
#include "platform/files/xls.h"

#include <QDataStream>
#include <QtEndian>

#include "platform/values/big5.h"
#include "platform/values/refusal.h"

namespace qorin::xls {
namespace {

constexpr int kRowsPerSheet = 16'383;  // and the heading
constexpr int kExactDigits = 15;       // what a spreadsheet's numbers keep

enum RecordType : quint16 {
  kEof = 0x000A,
  kFont = 0x0031,
  kWindow1 = 0x003D,
  kCodePage = 0x0042,
  kColumnInfo = 0x007D,
  kSheetEntry = 0x0085,
  kCellFormat = 0x00E0,
  kDimensions = 0x0200,
  kNumber = 0x0203,
  kLabel = 0x0204,
  kBoolean = 0x0205,
  kWindow2 = 0x023E,
  kBof = 0x0809,
};

// Readers expect fifteen style formats before the first format of a cell.
enum CellFormat : quint16 { kGeneral = 15, kText, kWhole, kCents };

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;

// The type of each argument sets how many bytes it takes, so callers cast: u16(1) gives two bytes,
// while a plain int would give four and shift all that follows.
template <typename... Members>
QByteArray pack(Members... members) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  (stream << ... << members);
  return bytes;
}

// The length counts the body alone, without the four bytes of type and length.
QByteArray record(RecordType type, const QByteArray& body = {}) {
  return pack(u16(type), u16(body.size())) + body;
}
QByteArray beginning(u16 kind) { return record(kBof, pack(u16(0x0500), kind, u16(0x096C), u16(0x07C9))); }

// The length has a single byte, so the text may take at most 255 bytes in Big5.
QByteArray shortText(const QString& text) {
  const QByteArray bytes = big5::encode(text);
  return pack(u8(bytes.size())) + bytes;
}

QByteArray label(u16 row, u16 column, const QString& text) {
  const QByteArray bytes = big5::encode(text);
  return record(kLabel, pack(row, column, u16(kText), u16(bytes.size())) + bytes);
}

// Picks the record by the value's type. A blank value that is neither a flag nor a number gives no
// bytes, which leaves the cell empty.
QByteArray cell(u16 row, u16 column, const Field& field, const Value& value) {
  if (value.is<bool>()) return record(kBoolean, pack(row, column, u16(kGeneral), u8(value.flag()), u8(0)));
  if (!value.is<Decimal>()) return value.isBlank() ? QByteArray() : label(row, column, value.printed());
  const QString digits = value.number().toString();
  // Counts digits on both sides of the point. 1234567890123.45 has 15 and stays a number;
  // 12345678901234.56 has 16 and becomes text, so that no digit is lost.
  if (std::ranges::count_if(digits, [](QChar c) { return c.isDigit(); }) > kExactDigits)
    return label(row, column, digits);
  const CellFormat format =
      !field.separators || field.decimals > 2 ? kGeneral
      : field.decimals > 0
          ? kCents
          : kWhole;
  return record(kNumber, pack(row, column, u16(format), digits.toDouble()));
}

QByteArray sheet(const RowSet& rows, int first) {
  const Fields& fields = rows.table().fields();
  const auto columns = u16(fields.size());
  // Zero when there are no rows; the sheet then holds its headings alone.
  const int count = std::min(kRowsPerSheet, rows.size() - first);
  QByteArray bytes = beginning(0x0010);
  for (u16 column = 0; column < columns; ++column) {
    const int characters = std::clamp(fields[column].width, big5::width(fields[column].name.text()), 40) + 3;
    // Widths are stored in 1/256 of a character, so 13 characters become 3328.
    bytes += record(kColumnInfo, pack(column, column, u16(characters * 256), u16(kGeneral), u16(0), u16(0)));
  }
  // The end row is exclusive: the heading in row 0 and count rows below it end before count + 1.
  bytes += record(kDimensions, pack(u16(0), u16(count + 1), u16(0), columns, u16(0)));
  for (u16 column = 0; column < columns; ++column) bytes += label(0, column, fields[column].name.text());
  for (int i = 0; i < count; ++i) {
    for (u16 column = 0; column < columns; ++column) {
      bytes += cell(u16(i + 1), column, fields[column], rows[first + i].values()[column]);
    }
  }
  return bytes + record(kWindow2, pack(u16(first == 0 ? 0x06B6 : 0x00B6), u16(0), u16(0), u32(0))) +
         record(kEof);
}

QByteArray cellFormat(u16 numberFormat, bool isStyle) {
  return record(kCellFormat, pack(u16(0), numberFormat, u16(isStyle ? 0xFFF5 : 0x0001), u8(0x20),
                                  u8(isStyle ? 0 : 4), u32(0x20C0), u32(0)));
}

// Its size does not depend on firstSheetAt, which takes four bytes whatever its value. write()
// relies on this to measure it with 0 first.
QByteArray globals(const QList<QByteArray>& sheets, u32 firstSheetAt) {
  QByteArray bytes = beginning(0x0005) + record(kCodePage, pack(u16(950)));
  bytes += record(
      kWindow1, pack(u16(0), u16(0), u16(15000), u16(9000), u16(0x38), u16(0), u16(0), u16(1), u16(600)));
  const QByteArray font = pack(u16(240), u16(0), u16(0x7FFF), u16(400), u16(0), u8(0), u8(0), u8(136), u8(0));
  bytes += record(kFont, font + shortText("新細明體")).repeated(4);
  bytes += cellFormat(0, true).repeated(kGeneral);
  // Cells refer to formats by position. The 15 styles take 0 to 14, so these four must keep the
  // order of CellFormat: general, text, whole, cents.
  for (u16 builtIn : {0, 49, 3, 4}) bytes += cellFormat(builtIn, false);
  for (int number = 1; const QByteArray& each : sheets) {
    bytes += record(kSheetEntry, pack(firstSheetAt, u16(0)) + shortText(QString("資料%1").arg(number++)));
    // With the first sheet at 1000 and 5000 bytes long, the second is entered at 6000.
    firstSheetAt += u32(each.size());
  }
  return bytes + record(kEof);
}

// The container: a compound file of 512-byte sectors holding one stream. The stream is never shorter than
// the cut below which readers would look for it in a mini stream, as spreadsheet programs write it too.
constexpr u32 kSector = 512;
constexpr u32 kEntriesPerSector = kSector / 4;
constexpr u32 kHeaderFatEntries = 109;
constexpr u32 kMiniStreamCut = 4096;
constexpr u32 kFree = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD,
              kDifatSector = 0xFFFFFFFC;

u32 sectorsFor(qsizetype bytes) { return u32((bytes + kSector - 1) / kSector); }

// Fills one directory slot of 128 bytes. The stored name length is in bytes and includes the
// closing zero, so "Book" gives 10.
QByteArray directoryEntry(const QString& name, u8 type, u32 child, u32 start, u32 size) {
  QByteArray entry(128, '\0');
  const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
  entry.replace(0, utf16.size(), utf16);
  qToLittleEndian(u16(name.isEmpty() ? 0 : utf16.size() + 2), entry.data() + 64);
  entry[66] = char(type);
  entry[67] = char(1);  // black
  qToLittleEndian(kFree, entry.data() + 68);
  qToLittleEndian(kFree, entry.data() + 72);
  qToLittleEndian(child, entry.data() + 76);
  qToLittleEndian(start, entry.data() + 116);
  qToLittleEndian(size, entry.data() + 120);
  return entry;
}

// Lays out header, stream, directory, FAT and DIFAT in this order. Sector numbers start after the
// header, so sector 0 is at byte 512.
QByteArray compoundFile(QByteArray stream) {
  if (stream.size() < kMiniStreamCut) stream.resize(kMiniStreamCut, '\0');
  const u32 streamSectors = sectorsFor(stream.size());
  u32 fatSectors = 1, difatSectors = 0;
  // The FAT also lists its own sectors, so its size is sought by repetition. 127 stream sectors
  // with a directory and one FAT sector make 129, more than 128 entries; a second FAT sector makes
  // 130, which fits, and the loop ends.
  for (;;) {
    const u32 total = streamSectors + 1 + fatSectors + difatSectors;
    const u32 fat = (total + kEntriesPerSector - 1) / kEntriesPerSector;
    // A DIFAT sector names 127 FAT sectors and uses its last entry as a link, so the 110th FAT
    // sector needs the first of them.
    const u32 difat =
        fat > kHeaderFatEntries
            ? (fat - kHeaderFatEntries + kEntriesPerSector - 2) / (kEntriesPerSector - 1)
            : 0;
    if (fat == fatSectors && difat == difatSectors) break;
    fatSectors = fat;
    difatSectors = difat;
  }
  const u32 directoryAt = streamSectors, fatAt = directoryAt + 1, difatAt = fatAt + fatSectors;

  std::vector<u32> fat(size_t(fatSectors) * kEntriesPerSector, kFree);
  // Each entry names the sector that follows in the stream; the last one closes the chain.
  for (u32 i = 0; i < streamSectors; ++i) fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
  fat[directoryAt] = kEndOfChain;
  for (u32 i = 0; i < fatSectors; ++i) fat[fatAt + i] = kFatSector;
  for (u32 i = 0; i < difatSectors; ++i) fat[difatAt + i] = kDifatSector;

  QByteArray header(kSector, '\0');
  header.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
  const auto put = [&](int at, auto number) { qToLittleEndian(number, header.data() + at); };
  put(24, u16(0x003E));  // minor version
  put(26, u16(0x0003));  // major version, 512-byte sectors
  put(28, u16(0xFFFE));  // byte order
  put(30, u16(9));       // sector shift
  put(32, u16(6));       // mini sector shift
  put(44, fatSectors);
  put(48, directoryAt);
  put(56, kMiniStreamCut);
  put(60, kEndOfChain);  // no mini FAT
  put(68, difatSectors ? difatAt : kEndOfChain);
  put(72, difatSectors);
  // These 109 numbers of four bytes from byte 76 fill the header exactly to 512.
  for (u32 i = 0; i < kHeaderFatEntries; ++i) put(76 + int(i) * 4, i < fatSectors ? fatAt + i : kFree);

  QByteArray file = header + stream;
  // Pads the last stream sector, so that the directory starts on the sector that directoryAt
  // names.
  file.resize(qsizetype(kSector) * (1 + streamSectors), '\0');
  QByteArray directory =
      directoryEntry("Root Entry", 5, 1, kEndOfChain, 0) +
      directoryEntry("Book", 2, kFree, 0, u32(stream.size()));
  // Two unused slots bring the directory to four, which is one full sector.
  for (int unused = 0; unused < 2; ++unused) directory += directoryEntry({}, 0, kFree, 0, 0);
  file += directory;
  for (u32 entry : fat) file += pack(entry);
  for (u32 i = 0; i < difatSectors; ++i) {
    QByteArray sector;
    for (u32 j = 0; j < kEntriesPerSector - 1; ++j) {
      const u32 index = kHeaderFatEntries + i * (kEntriesPerSector - 1) + j;
      sector += pack(index < fatSectors ? fatAt + index : kFree);
    }
    file += sector + pack(i + 1 < difatSectors ? difatAt + i + 1 : kEndOfChain);
  }
  return file;
}

}  // namespace

QByteArray write(const RowSet& rows) {
  QList<QByteArray> sheets;
  // The test for 0 gives an empty set one sheet with headings. 20,000 rows give two sheets, the
  // second with 3,617 rows.
  for (int first = 0; first == 0 || first < rows.size(); first += kRowsPerSheet) sheets << sheet(rows, first);
  return compoundFile(globals(sheets, u32(globals(sheets, 0).size())) + sheets.join());
}

}  // namespace qorin::xls
