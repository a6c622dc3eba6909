// Build tool: turns a PNG or SVG picture into a flag of the app's size, without its clear margin.
// Usage: make-flag SOURCE TARGET.png

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr QSize kFlagSize(200, 140);
constexpr int kSolidAlpha = 128;

QImage load(const QString& path) {
  if (!path.endsWith(".svg")) return QImage(path);
  QSvgRenderer drawing(path);
  if (!drawing.isValid()) return {};
  // The pixels of a new QImage are undefined, so they are cleared before the drawing is painted
  // over them.
  QImage picture(kFlagSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  drawing.render(&painter);
  return picture;
}

// Pixels with an alpha below 128 count as margin, so faint edges are cut away too. If no pixel is
// solid, the result is a null rectangle, which QImage::copy takes to mean the whole picture.
QRect solidBounds(const QImage& picture) {
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(picture.pixel(x, y)) >= kSolidAlpha) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

bool makeFlag(const QString& source, const QString& target) {
  const QImage picture = load(source);
  if (picture.isNull()) return false;
  const QImage trimmed = picture.copy(solidBounds(picture));
  // The cut-out is stretched without regard to its shape, so a solid area of 100 by 100 becomes
  // 200 by 140.
  return trimmed.scaled(kFlagSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make-flag SOURCE TARGET.png\n", stderr);
    return 2;
  }
  if (!makeFlag(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "make-flag: can't make %s from %s\n", argv[2], argv[1]);
    return 1;
  }
}
