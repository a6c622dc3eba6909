// Decoding pictures, and encoding them as JPEG.
#pragma once

#include <QImage>

namespace qelvar {

// What other users stored is small when the app made it, and a list holds a hundred at a time.
inline constexpr qint64 kMostPixelsOfADownload = 1'000'000;

// Each gives a null image, and a line in the debug log, for a picture that is unreadable or too large.
QImage decodeImage(const QByteArray& bytes);
QImage loadImageFile(const QString& path);
// `path` is as in "assets/flags/flag-of-CPU.png".
QImage loadImageAsset(const QString& path);

// An opaque copy, with `ground` where the picture is transparent.
QImage flattened(const QImage& image, const QColor& ground);
// Empty when the picture cannot be encoded.
QByteArray encodeJpeg(const QImage& image, int quality);

}  // namespace qelvar
