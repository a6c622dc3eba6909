// Clips that draw one thing: a rounded box, a vector drawing, a bitmap.
#pragma once

#include <QImage>

#include "runtime/clip.h"

namespace qelvar {

class Box : public Clip {
 public:
  Box(const QRectF& rect, const QColor& fill, qreal radius = 0);

  QColor fill() const { return fill_; }
  void setFill(const QColor& fill);
  // Drawn inside the box.
  void setOutline(const QColor& color, qreal thickness);

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QColor fill_;
  qreal radius_;
  QColor outline_;
  qreal thickness_ = 0;
};

// A drawing from assets/art, stretched over `rect`. It is always drawn from a bitmap cache, in which each
// drawing is rasterised once per pixel size and shared.
class Art : public Clip {
 public:
  // `path` is below assets/art, without its ending: "pieces/white-king".
  Art(QString path, const QRectF& rect);

  QString path() const { return path_; }
  void setPath(const QString& path);
  // Draws the whole drawing in one colour, which is what tints act on.
  void setColor(const QColor& color);
  void setCornerRadius(qreal radius);

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString path_;
  QColor color_;
  qreal radius_ = 0;
};

// A decoded picture. It covers its rectangle, at first its own size, and loses what does not fit.
class Bitmap : public Clip {
 public:
  explicit Bitmap(QImage image, qreal cornerRadius = 0);

  const QImage& image() const { return image_; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QImage image_;
  qreal radius_;
};

}  // namespace qelvar
