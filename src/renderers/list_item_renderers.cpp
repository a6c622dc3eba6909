/*
 * Draws list rows in one of four looks and turns touches into row signals. Being pressed is not a
 * flag of its own: a row counts as pressed for as long as it has its shadow, which selectItem adds
 * and unselectItem takes away. Painting and the handling of a release both go by that.
 */
#include "renderers/list_item_renderers.h"

#include <QPainter>

namespace qelvar {
namespace {

constexpr qreal kTextLeft = 35;
constexpr qreal kTextNarrowing = 10;
constexpr qreal kLineHeight = 0.5;

// Colours as 0xAARRGGBB.
struct Face {
  QRgb fill;
  QRgb line;
};

struct Look {
  int textSize;
  QRgb text;
  Face normal;
  Face pressed;
};

constexpr QRgb kLightGrey = 0xEAEAEA;
constexpr QRgb kLightLine = 0x80EAEAEA;
constexpr Face kPressedRed{0xE6800D0D, kLightLine};

// In the order of RowLook.
constexpr Look kLooks[] = {
    {24, kLightGrey, {0x03181818, 0}, {0, 0}},
    {16, kLightGrey, {0xFF181818, 0xFF181818}, kPressedRed},
    {24, kLightGrey, {0xFF181818, kLightLine}, kPressedRed},
    {24, 0xFFFFFF, {0xFF0C1A58, 0x800C1A58}, {0xE613288A, kLightLine}},
};

// The enum's value is the index, so a new RowLook needs its entry at the same place in kLooks.
const Look& lookOf(RowLook look) { return kLooks[static_cast<int>(look)]; }

// The pressed effect: a blurred shadow that falls in from the top edge.
class InnerShadow : public Clip {
 public:
  explicit InnerShadow(const QRectF& area) {
    setRect(area);
    enablePainting();
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {
    constexpr qreal kDistance = 3;
    constexpr qreal kBlur = 8;
    // The shade runs over the top 3 + 8 = 11 units, from 0.6 down to 0.15, and is about 0.375
    // halfway. Below that the gradient keeps its last colour, so the rest of the row stays evenly
    // dimmed.
    QLinearGradient shade(rect().topLeft(), rect().topLeft() + QPointF(0, kDistance + kBlur));
    shade.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.6F));
    shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.15F));
    painter->fillRect(rect(), shade);
  }
};

}  // namespace

ListItemRenderer::ListItemRenderer(RowLook look)
    : look_(look),
      textField_(add<TextField>(QRectF(), QString(), TextStyle{lookOf(look).textSize, lookOf(look).text})) {
  enablePainting();
  onPress(this, [this] { itemPressed(); });
  released.connect(this, [this](const Touch& touch) {
    // Selects only if the row is still pressed and the finger lifts within it. A row that was
    // unselected before the release sends nothing.
    if (isPressed() && stageBounds().contains(touch.pos)) itemSelected();
  });
}

void ListItemRenderer::resize(QSizeF size) {
  setRect({{}, size});
  textField_->setRect({kTextLeft, 0, size.width() - kTextNarrowing, size.height()});
  // Comes after both rectangles are set, since it reads them. The hit area reaches below the row
  // where the row's bounds do.
  setHitArea(rect() | QRectF(0, 0, size.width(), bounds().bottom()));
}

void ListItemRenderer::selectItem() {
  // A second call keeps the first shadow, so shadows do not pile up and one unselectItem is
  // enough.
  if (!shadow_) shadow_ = add<InnerShadow>(QRectF(0, 0, itemWidth(), bounds().bottom()));
  update();
}

void ListItemRenderer::unselectItem() {
  // Clears the pointer before the removal, so isPressed is already false while the shadow goes.
  if (shadow_) std::exchange(shadow_, nullptr)->remove();
  update();
}

void ListItemRenderer::removedFromStage() {
  // Leaving the stage ends a press, as no release may follow. The press handler goes too, and
  // nothing here connects it again, so a row is not meant for a second use.
  unselectItem();
  offPress(this);
  setData({});
}

void ListItemRenderer::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                             QWidget* /*widget*/) {
  constexpr int kFaintestVisibleAlpha = 4;
  const Face& face = isPressed() ? lookOf(look_).pressed : lookOf(look_).normal;
  // Skips the separator line as well. The CHAT look has a fill alpha of 3, or 0 when pressed, so
  // it stops here in both states; the fills of the other looks have at least 0xE6.
  if (qAlpha(face.fill) < kFaintestVisibleAlpha) return;
  painter->fillRect(rect(), QColor::fromRgba(face.fill));
  // Drawn after the fill, which would cover it. In a row 44 high it spans 43 to 43.5.
  painter->fillRect(QRectF(0, itemHeight() - 1, itemWidth(), kLineHeight), QColor::fromRgba(face.line));
}

}  // namespace qelvar
