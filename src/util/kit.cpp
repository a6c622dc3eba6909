/*
 * Builds the named parts of a layout, from bare groups and boxes up to buttons, switches and form
 * fields. The larger helpers are made of the smaller ones, and most end in `place`, which names
 * and positions the new clip. Boxes and texts have their origin at the corner of their rectangle;
 * drawings, icon buttons and switches have it at their centre. `Button` also keeps its label and
 * icon centred together whenever the text changes.
 */
#include "util/kit.h"

namespace qelvar {
namespace {

constexpr qreal kIconButtonSize = 48;
constexpr qreal kButtonIconSize = 22;
constexpr Tint kPressFlash{QColor(255, 255, 255), 0.25};
constexpr Duration kPressFlashTime = 250ms;

// Returns the pointer in its own type, so that a caller can go on with a `Box` or `TextField`
// without a cast.
template <typename T>
T* place(T* clip, const QString& name, QPointF pos) {
  clip->setName(name);
  clip->setPos(pos);
  return clip;
}

struct ButtonColors {
  QColor fill;
  QColor content;
};

ButtonColors colorsOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::PRIMARY: return {theme::kBlue, Qt::white};
    case ButtonKind::CONFIRM: return {theme::kConfirm, theme::kBackground};
    case ButtonKind::DECLINE: return {theme::kDecline, Qt::white};
    case ButtonKind::PLAIN: break;
  }
  return {theme::kRaised, theme::kText};
}

// The area reaches 24 to each side of the group's origin, so an icon added at `{}` sits in its
// middle.
Clip* addIconArea(Clip& parent, const QString& name, QPointF centre) {
  Clip* area = addGroup(parent, name, centre);
  area->setRect(centredAt({}, kIconButtonSize, kIconButtonSize));
  return area;
}

}  // namespace

// `count` must be at least 1. A row 100 wide with 3 cells and a gap of 8 gives cells (100 - 16) /
// 3 = 28 wide, at 0, 36 and 72.
QRectF cellOf(const QRectF& row, int index, int count, qreal gap) {
  const qreal width = (row.width() - gap * (count - 1)) / count;
  return {row.left() + index * (width + gap), row.top(), width, row.height()};
}

QRectF Column::next(qreal height) {
  const QRectF row(rest_.topLeft(), QSizeF(rest_.width(), height));
  // The gap is added here and not in `skip`: with a gap of 8, a row of 48 at the top 0 puts the
  // next one at 56. The height left is not checked, so rows can run past the area's end.
  skip(height + gap_);
  return row;
}

Clip* addGroup(Clip& parent, const QString& name, QPointF pos) { return place(parent.add(), name, pos); }

Clip* addPage(Clip& parent, QPointF parentOnStage) {
  // Cancels the parent's offset: under a parent at (0, 120) the page sits at (0, -120), which is
  // the stage's origin.
  Clip* page = addGroup(parent, "page", -parentOnStage);
  page->setScale(metrics().unit());
  return page;
}

Box* addBox(Clip& parent, const QString& name, const QRectF& rect, const QColor& fill, qreal radius) {
  return place(parent.add<Box>(QRectF({}, rect.size()), fill, radius), name, rect.topLeft());
}

Box* addPanel(Clip& parent, const QString& name, const QRectF& rect, const QColor& fill, qreal radius) {
  Box* panel = addBox(parent, name, rect, fill, radius);
  panel->setBlocksTouches(true);
  panel->setHitArea(panel->rect());
  return panel;
}

Box* addCard(Clip& parent, const QString& name, const QRectF& rect) {
  Box* card = addPanel(parent, name, rect);
  card->setOutline(theme::kOutline, 1.5);
  // Six faint layers make a soft shadow, darkest near the card where they overlap. Each is moved
  // down by a third of its spread: the widest reaches 11 to the sides, about 14.7 below and 7.3
  // above. The radius grows with the spread to keep the corners parallel.
  for (const qreal spread : {1, 2, 4, 6, 8, 11}) {
    const QRectF area = inset(card->rect(), -spread, -spread).translated(0, spread / 3);
    card->add<Box>(area, QColor(0, 0, 0, 16), theme::kRadius + spread)->setFlag(Clip::ItemStacksBehindParent);
  }
  return card;
}

void setCardHeight(Box& card, qreal height) {
  const qreal growth = height - card.rect().height();
  // Takes each child clip for a shadow, so the card must hold nothing else that should keep its
  // height.
  for (Clip* shadow : card.childClips()) shadow->setRect(shadow->rect().adjusted(0, 0, 0, growth));
  card.setRect(card.rect().adjusted(0, 0, 0, growth));
  // The hit area was set from the old rectangle and has to be set again.
  card.setHitArea(card.rect());
}

TextField* addText(Clip& parent, const QString& name, const QRectF& rect, const QString& text,
                   const TextStyle& style) {
  return place(parent.add<TextField>(QRectF({}, rect.size()), text, style), name, rect.topLeft());
}

Art* addArt(Clip& parent, const QString& name, const QString& path, const QRectF& rect) {
  // The rectangle is shifted so that its centre falls on the drawing's origin, and the position
  // then puts that origin back at the centre.
  return place(parent.add<Art>(path, rect.translated(-rect.center())), name, rect.center());
}

Art* addIcon(Clip& parent, const QString& name, const QString& icon, QPointF centre, qreal size,
             const QColor& color) {
  Art* art = addArt(parent, name, "icons/" + icon, centredAt(centre, size, size));
  art->setColor(color);
  return art;
}

Button::Button(QSizeF size, const QString& text, ButtonKind kind, const QString& icon)
    : bg(addBox(*this, "bg", {{}, size}, theme::kClear)),
      label(addText(*this, "label", {{}, size}, text, text::strong(17, Qt::AlignHCenter))) {
  // Comes before `setKind` and `centreContent`, which colour and place the icon if there is one.
  if (!icon.isEmpty()) icon_ = addIcon(*this, "icon", icon, {}, kButtonIconSize);
  setKind(kind);
  centreContent();
  label->textChanged.connect(this, [this] { centreContent(); });
  onPress(bg, [this] {
    bg->setTint(kPressFlash);
    // `Tint{}` has no valid colour, so the flash fades from its amount to 0 and stays white
    // meanwhile.
    bg->tween(kPressFlashTime, {.tint = Tint{}});
  });
}

void Button::setKind(ButtonKind kind) {
  const auto [fill, content] = colorsOf(kind);
  bg->setFill(fill);
  label->setColor(content);
  if (icon_) icon_->setColor(content);
}

// Centres icon, gap and text as one group. In a button 200 wide with a text of 70, the label gets
// 34 to 196 and centres its text at 80 to 150; the group is 30 + 70 = 100 wide, so the icon's
// centre goes to 100 + (22 - 100) / 2 = 61 and it covers 50 to 72. Without text the gap is
// dropped.
void Button::centreContent() {
  const QRectF area = inset(bg->rect(), theme::kGap / 2, 0);
  const qreal iconRoom = icon_ ? kButtonIconSize + (label->text().isEmpty() ? 0 : theme::kGap) : 0;
  label->setX(area.left() + iconRoom);
  label->setWidth(area.width() - iconRoom);
  if (!icon_) return;
  // The cap keeps the icon at the left edge of the area when the text is too long to fit.
  const qreal content = std::min(iconRoom + label->textWidth(), area.width());
  icon_->setPos(area.center() + QPointF((kButtonIconSize - content) / 2, 0));
}

Button* addButton(Clip& parent, const QString& name, const QRectF& rect, const QString& text, ButtonKind kind,
                  const QString& icon) {
  return place(parent.add<Button>(rect.size(), text, kind, icon), name, rect.topLeft());
}

Clip* addIconButton(Clip& parent, const QString& name, const QString& icon, QPointF centre,
                    const QColor& color) {
  Clip* button = addIconArea(parent, name, centre);
  addIcon(*button, "icon", icon, {}, 26, color);
  return button;
}

Clip* addMenuIcon(Clip& parent, const QString& name, QPointF centre) {
  Clip* button = addIconArea(parent, name, centre);
  addIcon(*button, "lines", "menu", {}, 28);
  // Both drawings share one centre, and the arrow starts out invisible.
  addIcon(*button, "arrow", "back", {}, 28)->setOpacity(0);
  return button;
}

Clip* addSwitch(Clip& parent, const QString& name, QPointF centre) {
  constexpr QRectF kTrack = centredAt({}, 52, 30);
  constexpr qreal kKnob = 24;
  // The knob's centre moves 11 to either side, which leaves it a margin of 3 at the track's end,
  // as above and below.
  constexpr qreal kTravel = (kTrack.width() - kTrack.height()) / 2;

  Clip* control = addGroup(parent, name, centre);
  for (const bool on : {false, true}) {
    Clip* frame = control->addFrame(on ? "on" : "off");
    frame->add<Box>(kTrack, on ? theme::kConfirm : theme::kOutline, kTrack.height() / 2);
    frame->add<Box>(centredAt({on ? kTravel : -kTravel, 0}, kKnob, kKnob), theme::kText, kKnob / 2);
  }
  return control;
}

TextField* addField(Clip& parent, const QString& name, const QRectF& rect, const QString& text) {
  // The well is a sibling of the text and not its parent, so it stays when the text field is
  // replaced.
  addBox(parent, name + "_well", rect, theme::kRaised)->setOutline(theme::kOutline, 1);
  return addText(parent, name, inset(rect, 1.5 * theme::kGap, 0), text, text::body(18));
}

}  // namespace qelvar
