/*
 * Converts rows to fixed-width Big5 lines and back. Widths count Big5 bytes, not characters, so
 * writing pads by encoded width and encodes the finished line, while reading cuts the raw bytes by
 * field before decoding them. Both directions refuse control characters, which would shift or
 * split the records.
 */
#include "platform/files/fixedwidth.h"

#include "platform/values/big5.h"
#include "platform/values/refusal.h"

namespace qorin::fixedwidth {
namespace {

constexpr char kEndOfFile = 26;
constexpr QByteArrayView kLineEnd = "\r\n";

QString textOf(const Field& field, const Value& value) {
  switch (field.type) {
    case FieldType::Number: return value.number().toString(field.decimals).rightJustified(field.width);
    case FieldType::Date: return value.date().toString();
    case FieldType::Time:
      // A blank time stays empty and becomes spaces, since filling it with zeros would make it
      // look like midnight.
      return value.isBlank() ? QString() : value.printed().rightJustified(field.width, u'0');
    case FieldType::Flag: return value.flag() ? "T" : "F";
    default: return value.text();
  }
}

void appendField(QString& line, const Field& field, const Value& value) {
  const QString text = textOf(field, value);
  // Checked before the cut, so a control character past the field's width is refused too.
  if (big5::hasControl(text)) throw Refusal("「" + field.name.text() + "」含有換行或控制字元");
  const QString cut = big5::left(text, field.width);
  line.append(QStringView(cut));
  // Adds the spaces still missing in Big5 bytes: three Chinese characters in a field of 10 take 6
  // bytes, so 4 spaces follow.
  line.resize(line.size() + field.width - big5::width(cut), u' ');
}

/// Answers the first field that is not Big5 text, if there is one.
const Field* readRecord(QByteArrayView rest, Row& row) {
  for (int index = 0; const Field& field : row.table().fields()) {
    const qsizetype size = std::min<qsizetype>(field.width, rest.size());
    auto text = big5::decode(rest.first(size));
    // A sender that cuts text at a byte count may leave half a character in the last position.
    if (!text && size > 1 && size == field.width) text = big5::decode(rest.first(size - 1));
    // The row is left half filled here; read() takes it out again.
    if (!text || big5::hasControl(*text)) return &field;
    // Trimmed here, where the text is not shared, the row takes it without a copy.
    row.setAt(index++, rtrim(std::move(*text)));
    rest = rest.sliced(size);
  }
  return nullptr;
}

}  // namespace

QByteArray write(const RowSet& rows) {
  const Fields& fields = rows.table().fields();
  qsizetype recordBytes = kLineEnd.size();
  for (const Field& field : fields) recordBytes += field.width;
  QByteArray bytes;
  bytes.reserve(recordBytes * rows.size());
  QString line;
  for (const Row& row : rows) {
    line.resize(0);
    for (size_t i = 0; i < fields.size(); ++i) appendField(line, fields[i], row.values()[i]);
    bytes.append(big5::encode(line)).append(kLineEnd);
  }
  return bytes;
}

RowSet read(const Table& layout, const QByteArray& bytes, const Skipped& skipped, Lines lines,
            std::vector<int>* lineNumbers) {
  qsizetype recordBytes = 0;
  for (const Field& field : layout.fields()) recordBytes += field.width;
  RowSet rows(layout);
  int lineNumber = 0;
  const auto skip = [&](const QString& reason) {
    if (!skipped) throw Refusal(reason);
    skipped(rows.size(), reason);
  };
  // Without a last line feed, start moves past the size and ends the loop. After one, a final
  // empty line is visited and passed over.
  for (qsizetype start = 0; start <= bytes.size();) {
    const qsizetype end = bytes.indexOf('\n', start);
    QByteArrayView line = QByteArrayView(bytes).sliced(start, (end < 0 ? bytes.size() : end) - start);
    start = end < 0 ? bytes.size() + 1 : end + 1;
    ++lineNumber;
    while (line.endsWith('\r') || line.endsWith(kEndOfFile)) line.chop(1);
    // Empty lines are already counted, so reported numbers match the file.
    if (line.isEmpty()) continue;
    if (lines == Lines::Whole && line.size() != recordBytes) {
      skip(QString("第 %1 行長 %2 位元組，應為 %3 位元組").arg(lineNumber).arg(line.size()).arg(recordBytes));
      continue;
    }
    const Field* unreadable = readRecord(line, rows.append());
    if (!unreadable) {
      if (lineNumbers) lineNumbers->push_back(lineNumber);
      continue;
    }
    // Must come before skip(), which reports rows.size() as the number of good rows before this
    // line.
    rows.remove(rows.size() - 1);
    skip(QString("第 %1 行的「%2」不是 Big5 文字").arg(lineNumber).arg(unreadable->name.text()));
  }
  return rows;
}

}  // namespace qorin::fixedwidth
