// The building blocks that layouts are written with. Each adds a named clip to `parent`.
#pragma once

#include "runtime/metrics.h"
#include "runtime/shapes.h"
#include "runtime/text_field.h"
#include "util/theme.h"

namespace qelvar {

// --- Measuring ---

constexpr QRectF centredAt(QPointF centre, qreal width, qreal height) {
  return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

constexpr QRectF inset(const QRectF& rect, qreal dx, qreal dy) { return rect.adjusted(dx, dy, -dx, -dy); }

// The `index`th of `count` equal cells side by side.
QRectF cellOf(const QRectF& row, int index, int count, qreal gap = theme::kGap);

// Hands out rows, from the top of an area downwards.
class Column {
 public:
  explicit Column(const QRectF& area, qreal gap = theme::kGap) : rest_(area), gap_(gap) {}

  QRectF next(qreal height);
  void skip(qreal height) { rest_.setTop(rest_.top() + height); }

 private:
  QRectF rest_;
  qreal gap_;
};

// --- Text styles ---

namespace text {

constexpr TextStyle body(int size = 16, Qt::Alignment align = Qt::AlignLeft) {
  return {size, theme::kText, QFont::Normal, align};
}
constexpr TextStyle quiet(int size = 14, Qt::Alignment align = Qt::AlignLeft) {
  return {size, theme::kQuietText, QFont::Normal, align};
}
constexpr TextStyle strong(int size = 18, Qt::Alignment align = Qt::AlignLeft, QColor color = theme::kText) {
  return {size, color, QFont::DemiBold, align};
}
// Clocks, ratings and counts.
constexpr TextStyle figures(int size, Qt::Alignment align = Qt::AlignLeft, QColor color = theme::kText) {
  return {size, color, QFont::DemiBold, align, false, true};
}
constexpr TextStyle wrapped(TextStyle style) {
  style.wraps = true;
  return style;
}

}  // namespace text

// --- Plain parts ---

Clip* addGroup(Clip& parent, const QString& name, QPointF pos = {});
// A group whose coordinates are those of `Metrics::page`, for a parent whose origin is there on the stage.
Clip* addPage(Clip& parent, QPointF parentOnStage);
Box* addBox(Clip& parent, const QString& name, const QRectF& rect, const QColor& fill,
            qreal radius = theme::kRadius);
// A box that stops touches on its own area.
Box* addPanel(Clip& parent, const QString& name, const QRectF& rect, const QColor& fill = theme::kPanel,
              qreal radius = theme::kRadius);
// The panel of a popup, set off from whatever lies under it.
Box* addCard(Clip& parent, const QString& name, const QRectF& rect);
void setCardHeight(Box& card, qreal height);
// The field's position is the corner of `rect`.
TextField* addText(Clip& parent, const QString& name, const QRectF& rect, const QString& text,
                   const TextStyle& style = text::body());
// The drawing's position is the centre of `rect`.
Art* addArt(Clip& parent, const QString& name, const QString& path, const QRectF& rect);
// One of assets/art/icons.
Art* addIcon(Clip& parent, const QString& name, const QString& icon, QPointF centre, qreal size = 24,
             const QColor& color = theme::kText);

// --- Controls ---

enum class ButtonKind { PRIMARY, PLAIN, CONFIRM, DECLINE };

// A rounded button with a centred label and icon, either of which may be empty. It flashes when pressed.
class Button : public Clip {
 public:
  Button(QSizeF size, const QString& text, ButtonKind kind, const QString& icon = {});

  void setKind(ButtonKind kind);

  Box* bg;
  TextField* label;

 private:
  void centreContent();

  Art* icon_ = nullptr;
};

Button* addButton(Clip& parent, const QString& name, const QRectF& rect, const QString& text,
                  ButtonKind kind = ButtonKind::PRIMARY, const QString& icon = {});
// A bare icon that answers over the size of a fingertip.
Clip* addIconButton(Clip& parent, const QString& name, const QString& icon, QPointF centre,
                    const QColor& color = theme::kText);
// With the drawings `lines` and `arrow`, which the sidebar fades into each other.
Clip* addMenuIcon(Clip& parent, const QString& name, QPointF centre);
// With the frames "off" and "on".
Clip* addSwitch(Clip& parent, const QString& name, QPointF centre);
// The well of a form field. Returns the text field in it, which an input may take the place of.
TextField* addField(Clip& parent, const QString& name, const QRectF& rect, const QString& text = {});

}  // namespace qelvar
