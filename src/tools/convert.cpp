// CONVERT.com /TCA <file> /BIG5 <file>
//
// Converts the first file into the second, between the bankers' association code and Big5. Single
// bytes pass through. Two-byte codes are mapped by CONVERT.TBL beside the program, if it is there:
// one pair a line, the association code and then the Big5 code, both in hexadecimal.

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <cstdio>

#include "platform/files/drives.h"
#include "platform/files/file.h"
#include "platform/values/refusal.h"

namespace qorin {
namespace {

using CodeTable = QHash<QByteArray, QByteArray>;

CodeTable readTable(bool toBig5) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("CONVERT.TBL");
  CodeTable table;
  if (!QFileInfo::exists(path)) return table;
  for (const QByteArray& line : readFile(path).split('\n')) {
    const QByteArray pair = QByteArray::fromHex(line);
    if (pair.size() == 4)
      table.insert(toBig5 ? pair.first(2) : pair.last(2), toBig5 ? pair.last(2) : pair.first(2));
    if (pair.size() != 4 && !line.trimmed().isEmpty())
      throw Refusal("CONVERT.TBL 格式錯誤：" + QString::fromLatin1(line));
  }
  return table;
}

QByteArray converted(const QByteArray& bytes, const CodeTable& table) {
  QByteArray result;
  for (qsizetype at = 0; at < bytes.size(); ++at) {
    if (quint8(bytes[at]) < 0x80) {
      result += bytes[at];
      continue;
    }
    const QByteArray code = bytes.mid(at++, 2);
    if (!table.contains(code))
      throw Refusal("字碼 " + QString(code.toHex().toUpper()) + " 不在轉碼表 CONVERT.TBL 中");
    result += table.value(code);
  }
  return result;
}

void convert(const QStringList& arguments) {
  const QString codes = (arguments.value(0) + arguments.value(2)).toUpper();
  if (arguments.size() != 4 || (codes != "/TCA/BIG5" && codes != "/BIG5/TCA"))
    throw Refusal("用法：CONVERT.com /TCA 來源檔 /BIG5 目的檔");
  const Drives drives = Drives::ofUser();
  const auto real = [&](const QString& path) {
    return Drives::isDrivePath(path) ? drives.resolve(path) : path;
  };
  writeFile(real(arguments[3]), converted(readFile(real(arguments[1])), readTable(codes.startsWith("/TCA"))));
}

}  // namespace
}  // namespace qorin

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    qorin::convert(QCoreApplication::arguments().mid(1));
    return EXIT_SUCCESS;
  } catch (const qorin::Refusal& refusal) {
    std::fprintf(stderr, "%s\n", refusal.what());
    return EXIT_FAILURE;
  }
}
