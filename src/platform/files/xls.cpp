#include "platform/files/xls.h"

#ifdef Q_OS_WIN
#include <ole2.h>
#include <qt_windows.h>
#else
#include <gsf/gsf.h>
#endif

#include <QDataStream>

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

template <typename... Members>
QByteArray pack(Members... members) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setByteOrder(QDataStream::LittleEndian);
  (stream << ... << members);
  return bytes;
}

QByteArray record(RecordType type, const QByteArray& body = {}) {
  return pack(u16(type), u16(body.size())) + body;
}
QByteArray beginning(u16 kind) { return record(kBof, pack(u16(0x0500), kind, u16(0x096C), u16(0x07C9))); }

QByteArray shortText(const QString& text) {
  const QByteArray bytes = big5::encode(text);
  return pack(u8(bytes.size())) + bytes;
}

QByteArray label(u16 row, u16 column, const QString& text) {
  const QByteArray bytes = big5::encode(text);
  return record(kLabel, pack(row, column, u16(kText), u16(bytes.size())) + bytes);
}

QByteArray cell(u16 row, u16 column, const Field& field, const Value& value) {
  if (value.is<bool>()) return record(kBoolean, pack(row, column, u16(kGeneral), u8(value.flag()), u8(0)));
  if (!value.is<Decimal>()) return value.isBlank() ? QByteArray() : label(row, column, value.printed());
  const QString digits = value.number().toString();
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
  const int count = std::min(kRowsPerSheet, rows.size() - first);
  QByteArray bytes = beginning(0x0010);
  for (u16 column = 0; column < columns; ++column) {
    const int characters = std::clamp(fields[column].width, big5::width(fields[column].name.text()), 40) + 3;
    bytes += record(kColumnInfo, pack(column, column, u16(characters * 256), u16(kGeneral), u16(0), u16(0)));
  }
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

QByteArray globals(const QList<QByteArray>& sheets, u32 firstSheetAt) {
  QByteArray bytes = beginning(0x0005) + record(kCodePage, pack(u16(950)));
  bytes += record(
      kWindow1, pack(u16(0), u16(0), u16(15000), u16(9000), u16(0x38), u16(0), u16(0), u16(1), u16(600)));
  const QByteArray font = pack(u16(240), u16(0), u16(0x7FFF), u16(400), u16(0), u8(0), u8(0), u8(136), u8(0));
  bytes += record(kFont, font + shortText("新細明體")).repeated(4);
  bytes += cellFormat(0, true).repeated(kGeneral);
  for (u16 builtIn : {0, 49, 3, 4}) bytes += cellFormat(builtIn, false);
  for (int number = 1; const QByteArray& each : sheets) {
    bytes += record(kSheetEntry, pack(firstSheetAt, u16(0)) + shortText(QString("資料%1").arg(number++)));
    firstSheetAt += u32(each.size());
  }
  return bytes + record(kEof);
}

// The container of the workbook: libgsf writes it, and on Windows the system's own structured storage.
#ifdef Q_OS_WIN
QByteArray compoundFile(const QByteArray& workbook) {
  const Refusal failure("無法產生試算表檔案");
  const auto release = [](IUnknown* object) {
    if (object) object->Release();
  };
  ILockBytes* rawBytes = nullptr;
  if (FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &rawBytes))) throw failure;
  const std::unique_ptr<ILockBytes, decltype(release)> memory(rawBytes, release);
  IStorage* rawStorage = nullptr;
  if (FAILED(StgCreateDocfileOnILockBytes(
          memory.get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &rawStorage))) {
    throw failure;
  }
  std::unique_ptr<IStorage, decltype(release)> storage(rawStorage, release);
  IStream* rawStream = nullptr;
  if (FAILED(
          storage->CreateStream(L"Book", STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &rawStream)))
    throw failure;
  std::unique_ptr<IStream, decltype(release)> stream(rawStream, release);
  ULONG written = 0;
  if (FAILED(stream->Write(workbook.constData(), ULONG(workbook.size()), &written)) ||
      written != ULONG(workbook.size()) || FAILED(stream->Commit(STGC_DEFAULT))) {
    throw failure;
  }
  stream.reset();
  if (FAILED(storage->Commit(STGC_DEFAULT))) throw failure;
  storage.reset();
  STATSTG about{};
  HGLOBAL global = nullptr;
  if (FAILED(memory->Stat(&about, STATFLAG_NONAME)) ||
      FAILED(GetHGlobalFromILockBytes(memory.get(), &global)))
    throw failure;
  const void* bytes = GlobalLock(global);
  if (!bytes) throw failure;
  QByteArray file(static_cast<const char*>(bytes), qsizetype(about.cbSize.QuadPart));
  GlobalUnlock(global);
  return file;
}
#else
QByteArray compoundFile(const QByteArray& workbook) {
  using Object = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;
  const Object memory(gsf_output_memory_new(), g_object_unref);
  const Object container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
  const Object stream(gsf_outfile_new_child(GSF_OUTFILE(container.get()), "Book", FALSE), g_object_unref);
  if (!gsf_output_write(
          stream.get(), workbook.size(), reinterpret_cast<const guint8*>(workbook.constData())) ||
      !gsf_output_close(stream.get()) || !gsf_output_close(container.get())) {
    throw Refusal("無法產生試算表檔案");
  }
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return {reinterpret_cast<const char*>(bytes), gsf_output_size(memory.get())};
}
#endif

}  // namespace

QByteArray write(const RowSet& rows) {
  QList<QByteArray> sheets;
  for (int first = 0; first == 0 || first < rows.size(); first += kRowsPerSheet) sheets << sheet(rows, first);
  return compoundFile(globals(sheets, u32(globals(sheets, 0).size())) + sheets.join());
}

}  // namespace qorin::xls
