/*
 * Turns a row set into a spreadsheet, fixed-width text or a table file. Whatever the format,
 * withMemosAsText() first replaces memo fields by text columns, so the writers get no memo.
 */
#include "platform/files/export.h"

#include "platform/files/dbf.h"
#include "platform/files/fixedwidth.h"
#include "platform/files/xls.h"
#include "platform/values/big5.h"

namespace qorin {
namespace {

constexpr int kMemoColumnBytes = 254;

QStringList memoPieces(const QString& memo) {
  QString text = memo;
  std::ranges::replace_if(
      text,
      [](QChar c) {
        return big5::hasControl({&c, 1});
      },
      QChar(u' '));
  // The text is cut at 254 bytes: 600 bytes of ASCII give pieces of 254, 254 and 92. An empty memo
  // gives no piece.
  QStringList pieces;
  while (!text.isEmpty()) text.remove(0, pieces.emplace_back(big5::left(text, kMemoColumnBytes)).size());
  return pieces;
}

Name pieceName(const Field& memo, qsizetype index) {
  return index == 0 ? memo.name : Name(memo.name.text() + QString::number(index + 1));
}

RowSet withMemosAsText(const RowSet& rows) {
  Fields fields;
  Fields memos;
  for (const Field& field : rows.table().fields()) {
    if (field.type != FieldType::Memo) {
      fields.push_back(field);
      continue;
    }
    memos.push_back(field);
    // Starts at one so that a memo that is empty in every row still keeps its column. The longest
    // memo decides for the whole table; the second column of a memo REMARK is named REMARK2.
    qsizetype columns = 1;
    for (const Row& row : rows) columns = std::max(columns, memoPieces(row.text(field.name)).size());
    for (qsizetype i = 0; i < columns; ++i) fields.push_back(C(pieceName(field, i), kMemoColumnBytes));
  }
  RowSet flat(fields);
  for (const Row& row : rows) {
    Row& copy = flat.append(row);
    for (const Field& memo : memos) {
      for (int i = 0; const QString& piece : memoPieces(row.text(memo.name)))
        copy.set(pieceName(memo, i++), piece);
    }
  }
  return flat;
}

}  // namespace

QByteArray exported(const RowSet& rows, ExportFormat format, Date written) {
  const RowSet flat = withMemosAsText(rows);
  if (format == ExportFormat::Spreadsheet) return xls::write(flat);
  return format == ExportFormat::Text ? fixedwidth::write(flat) : dbf::write(flat, written);
}

}  // namespace qorin
