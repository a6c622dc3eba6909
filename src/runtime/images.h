// Decoding pictures, and encoding them as JPEG.
#pragma once

#include <QImage>

namespace qelvar {

// Each gives a null image, and a line in the debug log, for a picture that is unreadable or too large.
QImage decodeImage(const QByteArray& bytes);
QImage loadImageFile(const QString& path);
// `path` is as in "assets/flags/flag-of-CPU.png".
QImage loadImageAsset(const QString& path);

// Empty when the picture cannot be encoded.
QByteArray encodeJpeg(const QImage& image, int quality);

}  // namespace qelvar
