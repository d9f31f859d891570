/*
 * Converts between Unicode and Big5 and measures, cuts, compares and reshapes text by Big5's
 * rules. Questions about a character go to codeOf, and those about a byte pair to characterOf;
 * each asks the platform's converter the first time and keeps the answer in a static table shared
 * by all threads. Encoding, the search for missing characters and the sort order rest on codeOf,
 * while widths follow from the character's range alone. ASCII stands for itself in one byte and
 * never reaches the converter from codeOf.
 */
#include "platform/values/big5.h"

#include <QStringConverter>
#include <algorithm>
#include <array>
#include <atomic>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include "platform/values/refusal.h"

namespace qorin::big5 {
namespace {

#ifndef Q_OS_WIN
constexpr const char* kCodePage = "windows-950";
#endif
// Zero, so that the static tables start out as unasked without being filled.
constexpr quint16 kNotAsked = 0;
constexpr quint16 kMissing = 0xFFFF;
constexpr char16_t kFullWidthBlank = 0x3000;
constexpr char16_t kFullWidthShift = 0xFEE0;

// Big5 lacks the regular full-width forms of these six.
constexpr QStringView kIrregularHalf = u"\"'[]^`";
constexpr QStringView kIrregularFull = u"”’〔〕︿‵";

// Qt takes this code page from ICU, which Qt on Windows does without; there Windows' own table serves.
#ifdef Q_OS_WIN
constexpr UINT kWindowsCodePage = 950;

QString convertFrom(QByteArrayView bytes) {
  // This call just measures. Invalid bytes measure 0 and give an empty text, which both
  // askConverter and characterOf take as missing.
  const int size = MultiByteToWideChar(
      kWindowsCodePage, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
  QString text(size, Qt::Uninitialized);
  MultiByteToWideChar(kWindowsCodePage, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                      reinterpret_cast<wchar_t*>(text.data()), size);
  return text;
}

QByteArray convertTo(QChar character) {
  const wchar_t wide = character.unicode();
  char bytes[4];
  BOOL substituted = FALSE;
  const int size = WideCharToMultiByte(
      kWindowsCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr, &substituted);
  return substituted ? QByteArray() : QByteArray(bytes, size);
}
#else
QString convertFrom(QByteArrayView bytes) {
  // A converter keeps state between calls, and a long job converts on a thread of its own.
  thread_local QStringDecoder decoder(kCodePage);
  if (!decoder.isValid()) throw Refusal("這台電腦沒有 Big5 字碼轉換表");
  decoder.resetState();
  return decoder.decode(bytes);
}

QByteArray convertTo(QChar character) {
  thread_local QStringEncoder encoder(kCodePage);
  // Thrown before codeOf stores anything, so a missing conversion table is not remembered as a
  // missing character.
  if (!encoder.isValid()) throw Refusal("這台電腦沒有 Big5 字碼轉換表");
  encoder.resetState();
  return encoder.encode(QStringView(&character, 1));
}
#endif

// The converter substitutes look-alikes, so only a code that leads back to its character counts.
quint16 askConverter(QChar character) {
  if (character.isSurrogate()) return kMissing;
  const QByteArray bytes = convertTo(character);
  // A code has to be two bytes long: 0xA4 and 0x40 make 0xA440. As it must also lead back, no two
  // characters share a code.
  if (bytes.size() != 2 || convertFrom(bytes) != character) return kMissing;
  return quint16(quint8(bytes[0]) << 8 | quint8(bytes[1]));
}

quint16 codeOf(QChar character) {
  if (character.unicode() < 0x80) return character.unicode();
  // Asked once for each character, by whichever thread comes first: both would learn the same.
  static std::array<std::atomic<quint16>, 0x10000> codes{};
  std::atomic<quint16>& known = codes[character.unicode()];
  // Relaxed order is enough, since each entry is complete in itself and announces no other data.
  quint16 code = known.load(std::memory_order_relaxed);
  if (code == kNotAsked) known.store(code = askConverter(character), std::memory_order_relaxed);
  return code;
}

std::optional<QChar> characterOf(QByteArrayView pair) {
  static std::array<std::atomic<char16_t>, 0x10000> characters{};
  std::atomic<char16_t>& known = characters[quint8(pair[0]) << 8 | quint8(pair[1])];
  char16_t character = known.load(std::memory_order_relaxed);
  if (character == kNotAsked) {
    const QString text = convertFrom(pair);
    // The character needs some code, not necessarily this pair. Where two pairs give the same
    // character, both decode, and encode returns one of them.
    character = text.size() == 1 && text[0].unicode() >= 0x80 && has(text[0]) ? text[0].unicode() : kMissing;
    known.store(character, std::memory_order_relaxed);
  }
  return character == kMissing ? std::nullopt : std::optional<QChar>(character);
}

// Does not ask the table, so a character that Big5 lacks counts two bytes as well.
int widthOf(QChar character) { return character.unicode() < 0x80 ? 1 : 2; }

// Characters outside Big5 sort last, among themselves by Unicode, so that the order stays total.
int rank(QChar character) {
  const quint16 code = codeOf(character);
  return code == kMissing ? 0x10000 + character.unicode() : code;
}

int rankAt(std::string_view utf8, size_t at) {
  // Past the end reads as 0, so a sequence cut short is not read beyond the view.
  const auto byte = [&](size_t i) { return at + i < utf8.size() ? quint8(utf8[at + i]) : 0; };
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0) return rank(QChar((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)));
  if (byte(0) < 0xF0) return rank(QChar((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)));
  // Above the highest result of rank, 0x1FFFF. Characters of four bytes all share it, and
  // compareUtf8 then parts them by their bytes.
  return 0x20000;
}

}  // namespace

bool has(QChar character) { return codeOf(character) != kMissing; }

QString firstMissing(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (codeOf(text[i]) == kMissing) return text.mid(i, text[i].isHighSurrogate() ? 2 : 1).toString();
  }
  return {};
}

QString missingNamed(QStringView text) {
  int place = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    ++place;
    // A surrogate pair counts as one place and is shown whole, with the code of the full
    // character.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (codeOf(text[i]) == kMissing) {
      const char32_t code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
      const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
      return QString("第 %1 個字「%2」(U+%3)").arg(place).arg(text.mid(i, pair ? 2 : 1), hex);
    }
    if (pair) ++i;
  }
  return {};
}

int width(QStringView text) {
  int bytes = 0;
  for (QChar character : text) bytes += widthOf(character);
  return bytes;
}

QString left(const QString& text, int bytes) {
  // No character counts more than two bytes, so a text this short fits without being measured.
  if (text.size() * 2 <= bytes) return text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    bytes -= widthOf(text[i]);
    if (bytes < 0) return text.left(i);
  }
  return text;
}

QStringList pieces(QString text, const QList<int>& widths) {
  QStringList result;
  for (int bytes : widths) {
    // What a piece has no room for moves on to the next: 中文字 in widths 3 and 4 gives 中, with a
    // byte unused, then 文字. The last piece is not cut, even when it exceeds its width.
    result << (result.size() + 1 == widths.size() ? text : left(text, bytes));
    text.remove(0, result.last().size());
  }
  return result;
}

QByteArray encode(QStringView text) {
  // Room for the worst case of two bytes each; truncate drops the rest.
  QByteArray bytes(text.size() * 2, Qt::Uninitialized);
  char* out = bytes.data();
  for (QChar character : text) {
    const quint16 code = codeOf(character);
    if (code == kMissing) throw Refusal(missingNamed(text) + " 不是 Big5 的字，無法使用");
    if (code > 0xFF) *out++ = char(code >> 8);
    *out++ = char(code & 0xFF);
  }
  bytes.truncate(out - bytes.constData());
  return bytes;
}

std::optional<QString> decode(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (quint8(bytes[i]) < 0x80) {
      *out++ = QLatin1Char(bytes[i]);
      continue;
    }
    // A second byte can lie below 0x80, as in 0xA440, so pairs must be read whole from the front.
    // A lead byte alone at the end makes the whole text undecodable.
    const auto character = i + 1 < bytes.size() ? characterOf(bytes.sliced(i, 2)) : std::nullopt;
    if (!character) return std::nullopt;
    *out++ = *character;
    ++i;
  }
  text.truncate(out - text.constData());
  return text;
}

int compare(QStringView a, QStringView b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  // A text that begins the other one sorts before it.
  if (x == a.end() || y == b.end()) return int(a.size() - b.size());
  return rank(*x) - rank(*y);
}

int compareUtf8(std::string_view a, std::string_view b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (x == a.end() || y == b.end()) return int(a.size()) - int(b.size());
  // The first difference may lie inside a character. E4 B8 80 and E4 B8 81 differ at index 2, so
  // the loop steps back to the lead byte at 0, which both share, and whole characters are ranked.
  size_t at = x - a.begin();
  while (at > 0 && (a[at] & 0xC0) == 0x80) --at;
  const int order = rankAt(a, at) - rankAt(b, at);
  return order != 0 ? order : quint8(*x) - quint8(*y);
}

QString upper(QString text) {
  for (QChar& character : text) {
    if (character >= u'a' && character <= u'z') character = character.toUpper();
  }
  return text;
}

QString fullWidth(QString text) {
  for (QChar& character : text) {
    const char16_t code = character.unicode();
    if (code == u' ') {
      character = kFullWidthBlank;
    } else if (code > u' ' && code <= u'~') {
      const qsizetype irregular = kIrregularHalf.indexOf(character);
      // A (0x41) plus the shift is U+FF21. The irregular six are matched by position, so both
      // strings must keep the same order.
      character = irregular >= 0 ? kIrregularFull[irregular] : QChar(code + kFullWidthShift);
    }
  }
  return text;
}

QString halfWidth(QString text) {
  for (QChar& character : text) {
    const char16_t code = character.unicode();
    if (code == kFullWidthBlank) {
      character = u' ';
    } else if (code > u' ' + kFullWidthShift && code <= u'~' + kFullWidthShift) {
      // The regular forms of the irregular six are turned back here too, although fullWidth does
      // not produce them.
      character = QChar(code - kFullWidthShift);
    } else if (const qsizetype irregular = kIrregularFull.indexOf(character); irregular >= 0) {
      character = kIrregularHalf[irregular];
    }
  }
  return text;
}

bool isBlank(QStringView text) {
  // An empty text counts as blank.
  return std::ranges::all_of(text, [](QChar c) { return c == u' ' || c == kFullWidthBlank; });
}

bool hasControl(QStringView text) {
  return std::ranges::any_of(text, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

bool isDigits(QStringView text) {
  // An empty text is refused, and so are full-width digits.
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace qorin::big5

namespace qorin {

QString cfix(const QString& text, int bytes) {
  const QString cut = big5::left(text, bytes);
  // leftJustified counts characters, not bytes, so the missing bytes are added to the length: 中 in
  // 5 bytes is 1 character plus 3 blanks.
  return cut.leftJustified(cut.size() + std::max(0, bytes - big5::width(cut)));
}

QString rtrim(QString text) {
  // Full-width blanks stay.
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == u' ') --end;
  if (end < text.size()) text.truncate(end);
  return text;
}

}  // namespace qorin
