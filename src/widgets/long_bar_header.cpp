#include "widgets/long_bar_header.h"

namespace qelvar {
namespace {

// In the order of BarColor.
constexpr QColor kFills[] = {{0x08, 0x0C, 0x18}, theme::kRaised, {0x1F, 0x42, 0x96}, {0x17, 0x3B, 0x4C}};

constexpr qreal kTextLeft = 44;
constexpr qreal kTextMargin = 20;

// Lists stand 4 from the stage's left edge, and the visible bar is to be centred on the stage.
QRectF visibleArea() {
  constexpr qreal kListLeft = 4;
  constexpr qreal kSpacing = 3;
  const Metrics look = metrics();
  const qreal margin = theme::kGap * look.unit();
  return {(margin - kListLeft) / look.barScale, kSpacing, (look.stage.width() - 2 * margin) / look.barScale,
          GenericLongBarHeaderBase::kSize.height() - 2 * kSpacing};
}

}  // namespace

GenericLongBarHeaderBase::GenericLongBarHeaderBase(BarColor color) : color_(color) {
  setName("generic_button");
  setRect({{}, kSize});

  const QRectF area = visibleArea();
  const QRectF texts = area.adjusted(kTextLeft - area.left(), 0, -kTextMargin, 0);
  const TextStyle title =
      color == BarColor::BLACK ? text::strong(27, Qt::AlignHCenter) : text::body(23, Qt::AlignHCenter);
  mc_bg = addBox(*this, "mc_bg", area, kFills[static_cast<int>(color)],
                 theme::kRadius / metrics(Platform::ANDROID).barScale);
  mc_back_arrow = addIcon(*this, "mc_back_arrow", "chevron-left", {area.left() + 21, area.center().y()}, 28);
  mc_back_arrow->hide();
  mc_header = addText(*this, "mc_header", inset(area, kTextMargin, 0), {}, title);
  mc_header_left_align = addText(*this, "mc_header_left_align", texts, {}, text::body(23));
  mc_header_right_corner =
      addText(*this, "mc_header_right_corner", texts, {}, text::figures(20, Qt::AlignRight));
  mc_header_right_corner->textChanged.connect(this, [this] { shareWidth(); });
}

void GenericLongBarHeaderBase::reserveRightEnd(qreal width) {
  reserved_ = width;
  shareWidth();
}

// The left text gives way to the right one, down to half of the bar.
void GenericLongBarHeaderBase::shareWidth() {
  const qreal room = visibleArea().right() - kTextMargin - reserved_ - kTextLeft;
  const qreal right = std::min(mc_header_right_corner->textWidth(), room / 2);
  mc_header_right_corner->setX(kTextLeft + room - right);
  mc_header_right_corner->setWidth(right);
  mc_header_left_align->setWidth(room - right - (right > 0 ? theme::kGap : 0));
}

}  // namespace qelvar
