/*
 * Boxes are painted directly, while drawings and pictures go through one helper that rasterises
 * them at their size in device pixels and keeps the result in Qt's global pixmap cache. The
 * setters store a value and ask for a repaint; nothing is invalidated, because the cache key is
 * built from the content, tinted colour, radius and pixel size, so a change to one of these leads
 * to another entry.
 */
#include "runtime/shapes.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <cmath>

namespace qelvar {
namespace {

// Draws the raster of `key` over `rect`, calling `draw` to make it when this pixel size is new.
template <typename Draw>
void paintCached(QPainter& painter, const QRectF& rect, qreal radius, const QString& key, Draw draw) {
  const QTransform toDevice = painter.deviceTransform();
  // The length of the transformed x axis, which a rotation leaves intact: a quarter turn at double
  // size has m11 = 0 and m12 = 2, which gives 2. The same factor is used for the height.
  const qreal scale = std::hypot(toDevice.m11(), toDevice.m12());
  const QSize pixels = (rect.size() * scale).toSize();
  // A side that rounds to no pixels ends here, since a painter cannot draw on a null pixmap.
  if (pixels.isEmpty()) return;

  const QString sizedKey =
      QStringLiteral("%1 %2x%3 %4").arg(key).arg(pixels.width()).arg(pixels.height()).arg(radius);
  QPixmap raster;
  if (!QPixmapCache::find(sizedKey, &raster)) {
    raster = QPixmap(pixels);
    raster.fill(Qt::transparent);
    QPainter rasterPainter(&raster);
    rasterPainter.setRenderHint(QPainter::Antialiasing);
    draw(rasterPainter, raster.rect());
    if (radius > 0) {
      // Under the path's odd-even rule the two shapes leave just the four corners filled, and
      // DestinationOut erases the raster there.
      QPainterPath corners;
      corners.addRect(raster.rect());
      corners.addRoundedRect(raster.rect(), radius * scale, radius * scale);
      rasterPainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
      rasterPainter.fillPath(corners, Qt::black);
    }
    rasterPainter.end();
    // The local raster is what gets drawn below, so a cache that refuses the entry costs time but
    // not the picture.
    QPixmapCache::insert(sizedKey, raster);
  }

  // Upright rasters are copied pixel for pixel, which is both sharp and fast.
  const bool upright = toDevice.m11() > 0 && std::abs(toDevice.m12()) < 1e-6;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !upright);
  painter.setRenderHint(QPainter::Antialiasing, !upright);
  // The corner is snapped to a whole device pixel and then mapped back, because the painter still
  // applies its transform. At scale 2 a left edge at 10.3 becomes 20.6, snaps to 21 and is drawn
  // at 10.5.
  const QRect aligned(toDevice.map(rect.topLeft()).toPoint(), pixels);
  painter.drawPixmap(upright ? toDevice.inverted().mapRect(QRectF(aligned)) : rect, raster, raster.rect());
}

}  // namespace

Box::Box(const QRectF& rect, const QColor& fill, qreal radius) : fill_(fill), radius_(radius) {
  setRect(rect);
  enablePainting();
}

void Box::setFill(const QColor& fill) {
  fill_ = fill;
  update();
}

void Box::setOutline(const QColor& color, qreal thickness) {
  outline_ = color;
  thickness_ = thickness;
  update();
}

void Box::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  if (radius_ == 0 && thickness_ == 0) {
    // Without smoothing, upright boxes that meet leave no seam at any window size.
    painter->setRenderHint(QPainter::Antialiasing, painter->transform().isRotating());
    painter->fillRect(rect(), tinted(fill_));
    return;
  }
  // A pen straddles its path, so the path moves in by half the thickness. With thickness 2 and
  // radius 8 it gets radius 7, and the outer edge of the outline has radius 8 again.
  const qreal inset = thickness_ / 2;
  painter->setPen(thickness_ > 0
                      ? QPen(tinted(outline_), thickness_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                      : QPen(Qt::NoPen));
  painter->setBrush(tinted(fill_));
  painter->drawRoundedRect(rect().adjusted(inset, inset, -inset, -inset), radius_ - inset, radius_ - inset);
}

Art::Art(QString path, const QRectF& rect) : path_(std::move(path)) {
  setRect(rect);
  enablePainting();
}

void Art::setPath(const QString& path) {
  path_ = path;
  update();
}

void Art::setColor(const QColor& color) {
  color_ = color;
  update();
}

void Art::setCornerRadius(qreal radius) {
  radius_ = radius;
  update();
}

void Art::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  // An invalid colour means that the drawing keeps its own colours, so it skips the tint and stays
  // invalid for the tests below.
  const QColor color = color_.isValid() ? tinted(color_) : color_;
  const QString key = color.isValid() ? path_ + color.name(QColor::HexArgb) : path_;
  paintCached(*painter, rect(), radius_, key, [&](QPainter& raster, const QRect& area) {
    QSvgRenderer(":/assets/art/" + path_ + ".svg").render(&raster, area);
    if (!color.isValid()) return;
    // SourceIn keeps the alpha of what is drawn and replaces its colour, so soft edges survive.
    raster.setCompositionMode(QPainter::CompositionMode_SourceIn);
    raster.fillRect(area, color);
  });
}

Bitmap::Bitmap(QImage image, qreal cornerRadius) : image_(std::move(image)), radius_(cornerRadius) {
  setRect(image_.rect());
  enablePainting();
}

void Bitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  const QString key = QString::number(image_.cacheKey());
  paintCached(*painter, rect(), radius_, key, [&](QPainter& raster, const QRect& area) {
    // Cropped first, so that a very narrow picture is never blown up whole.
    QRect shown({}, area.size().scaled(image_.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    // For a picture of 400x200 shown in 100x100 pixels, the crop is 200x200, and centring it drops
    // 100 columns on either side.
    shown.moveCenter(image_.rect().center());
    raster.drawImage(0, 0,
                     image_.copy(shown).scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  });
}

}  // namespace qelvar
