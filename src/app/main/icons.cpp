// Draws the pictures of the Windows build from the program's emblem, into the folder given: qorin.ico, the
// icon of every executable and of the setup program, and the setup program's header and welcome pictures.
// It runs in the build, so that no picture is kept apart from the emblem that it shows.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "shell/forms/look.h"
#include "shell/screens/logozvt.h"

namespace qorin {
namespace {

constexpr qreal kEmblemReach = 69;  // from its centre to the outer edge of its ring

/// The emblem on a dark blue disc that fills the square.
QImage icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal half = size / 2.0;
  painter.translate(half, half);
  painter.scale(half / kEmblemReach, half / kEmblemReach);
  painter.setPen(Qt::NoPen);
  painter.setBrush(look::kNavy);
  painter.drawEllipse(QPointF(), kEmblemReach, kEmblemReach);
  emblem(painter, {});
  return image;
}

void append(QByteArray& bytes, quint32 value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes.append(char(value >> (8 * byte)));
}

/// An image of an icon file as Windows draws it at its small sizes: a bottom-up 32-bit bitmap with its alpha,
/// and the mask of the transparent pixels for whatever draws without the alpha.
QByteArray bitmapEntry(const QImage& image) {
  const int size = image.width();
  const int maskStride = (size + 31) / 32 * 4;
  QByteArray bytes;
  append(bytes, 40, 4);        // the header's size
  append(bytes, size, 4);      // width
  append(bytes, 2 * size, 4);  // the colours and the mask, one above the other
  append(bytes, 1, 2);         // planes
  append(bytes, 32, 2);        // bits a pixel
  append(bytes, 0, 4);         // uncompressed
  append(bytes, size * size * 4 + size * maskStride, 4);
  append(bytes, 0, 4 * 4);  // resolution and palette: none
  for (int y = size - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x) append(bytes, line[x], 4);  // B, G, R, A in memory
  }
  for (int y = size - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < size; ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    bytes.append(row);
  }
  return bytes;
}

QByteArray pngEntry(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

/// An icon file of the sizes that Windows asks for; the largest as PNG, as Windows wants it.
QByteArray iconFile() {
  const int sizes[] = {16, 24, 32, 48, 256};
  QList<QByteArray> entries;
  for (int size : sizes) entries.append(size >= 256 ? pngEntry(icon(size)) : bitmapEntry(icon(size)));
  QByteArray file;
  append(file, 0, 2);
  append(file, 1, 2);  // an icon, not a cursor
  append(file, quint32(entries.size()), 2);
  quint32 offset = 6 + 16 * quint32(entries.size());
  for (qsizetype each = 0; each < entries.size(); ++each) {
    const int size = sizes[each];
    append(file, size >= 256 ? 0 : size, 1);  // 0 stands for 256
    append(file, size >= 256 ? 0 : size, 1);
    append(file, 0, 2);  // no palette
    append(file, 1, 2);
    append(file, 32, 2);
    append(file, quint32(entries[each].size()), 4);
    append(file, offset, 4);
    offset += quint32(entries[each].size());
  }
  for (const QByteArray& entry : entries) file.append(entry);
  return file;
}

/// The setup program's picture above its pages: the emblem on dark blue.
QImage header() {
  QImage image(150, 57, QImage::Format_RGB32);
  QPainter painter(&image);
  flowers(painter, image.size());
  painter.translate(image.width() / 2.0, image.height() / 2.0);
  painter.scale(0.36, 0.36);
  emblem(painter, {});
  return image;
}

/// The picture beside its first and last pages: the program's own background, the emblem at the top.
QImage welcome() {
  QImage image(164, 314, QImage::Format_RGB32);
  QPainter painter(&image);
  flowers(painter, image.size());
  emblem(painter, {image.width() / 2.0, 100});
  return image;
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace
}  // namespace qorin

int main(int argc, char** argv) {
  using namespace qorin;
  if (argc != 2) {
    std::fprintf(stderr, "usage: icons <folder>\n");
    return EXIT_FAILURE;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
  // Windows draws these pictures as they are, without their alpha: 24 bits a pixel.
  const bool written =
      write(folder + "qorin.ico", iconFile()) &&
      header().convertToFormat(QImage::Format_RGB888).save(folder + "setup-header.bmp") &&
      welcome().convertToFormat(QImage::Format_RGB888).save(folder + "setup-welcome.bmp");
  if (!written) std::fprintf(stderr, "icons: cannot write into %s\n", argv[1]);
  return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
