/*
 * Decodes pictures from memory, files or assets, and flattens or encodes them. The loaders share
 * one function that checks the size the reader reports before it decodes any pixels.
 */
#include "runtime/images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "runtime/log.h"

namespace qelvar {
namespace {

constexpr qint64 kMostPixelsOfAFile = 64'000'000;

QImage read(QImageReader& reader, qint64 mostPixels) {
  QImageReader::setAllocationLimit(0);  // the limit in pixels stands in for Qt's own
  const QByteArray format = reader.format();
  // Other formats get an invalid size, which counts as empty, so they are refused without being
  // decoded.
  const QSize size = format == "jpeg" || format == "png" ? reader.size() : QSize();
  QImage image;
  // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, too much for a 32-bit int.
  if (!size.isEmpty() && qint64{size.width()} * size.height() <= mostPixels) image = reader.read();
  if (image.isNull()) debugLog("A picture is unreadable or too large");
  return image;
}

}  // namespace

QImage decodeImage(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  return read(reader, kMostPixelsOfADownload);
}

QImage loadImageFile(const QString& path) {
  QImageReader reader(path);
  // A file whose suffix does not match its content still loads.
  reader.setDecideFormatFromContent(true);
  return read(reader, kMostPixelsOfAFile);
}

QImage loadImageAsset(const QString& path) { return loadImageFile(":/" + path); }

QImage flattened(const QImage& image, const QColor& ground) {
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(ground);
  QPainter(&opaque).drawImage(opaque.rect(), image);
  return opaque;
}

QByteArray encodeJpeg(const QImage& image, int quality) {
  QBuffer buffer;
  return image.save(&buffer, "JPEG", quality) ? buffer.data() : QByteArray();
}

}  // namespace qelvar
