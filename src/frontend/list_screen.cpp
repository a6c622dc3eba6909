/*
 * Makes and removes the one list of a screen, and builds the bar rows that go into it. The title,
 * back and menu rows are all variants of addBarRow, which needs the list that createList makes. A
 * tap on a row reaches the subclass through handlelistItemSelected, while beginSection tells it
 * whether an answer may add rows now.
 */
#include "frontend/list_screen.h"

namespace qelvar {

BarRow::BarRow(BarColor color, int rowIndex, qreal height)
    : bar(add<GenericLongBarHeaderBase>(color)), widgets(addPage(*this, {Screen::kOnStage.x(), 0})) {
  index = rowIndex;
  bar->setScale(metrics().barScale);
  setItemHeight(height);
}

void BarRow::tintBar(const Tint& tint, Duration duration) { bar->mc_bg->tween(duration, {.tint = tint}); }

// The width goes from the units of `widgets` to those of the row, and from there to the bar's own.
// With scales of 2 and 0.5, a width of 10 becomes 10 * 2 / 0.5 = 40.
void BarRow::reserveRightEnd(qreal width) { bar->reserveRightEnd(width * widgets->scale() / bar->scale()); }

std::pair<UIAcceptButton*, UIDeclineButton*> BarRow::addRequestButtons(int requestId) {
  // A button and the gap after it, so the second button ends one gap short of the bar's end.
  constexpr qreal kPitch = RequestButton::kSize.width() + theme::kGap;
  reserveRightEnd(2 * kPitch);
  Clip* group = addGroup(*widgets, "request_buttons",
                         {kBar.right() - 2 * kPitch, kBar.center().y() - RequestButton::kSize.height() / 2});
  auto* accept = group->add<UIAcceptButton>();
  auto* decline = group->add<UIDeclineButton>();
  // In these buttons `user_id` holds the id of the request, not of a user.
  accept->user_id = decline->user_id = requestId;
  decline->item = this;
  decline->setX(kPitch);
  return {accept, decline};
}

void ListScreen::createList() {
  const Metrics look = metrics();
  createList({look.stage.width() - kOnStage.x(), look.stage.height() - kContentTop * look.unit()});
}

// Replaces an earlier list, but leaves the count of beginSection as it is: sections already filled
// are not filled again in the new list.
void ListScreen::createList(QSizeF size) {
  removeList();
  list = add<TouchList>(size, Qt::black, 0);
  list->setName("list");
  list->setY(kContentTop * metrics().unit() - kOnStage.y());
  // A row is selected on the release, and a match may have opened since the press.
  list->itemSelected.connect(this, [this](ListRow* row) {
    if (isInFront()) handlelistItemSelected(*row);
  });
}

void ListScreen::removeList() {
  // The member is cleared before the removal, so nothing that runs during it finds the old list
  // there.
  if (list) std::exchange(list, nullptr)->remove();
}

bool ListScreen::beginSection(int section) {
  // A refused section does not move the count. If section 1 comes while 0 is due, it is dropped,
  // not kept for later.
  if (section != nextSection_ || !isOnStage() || !isVisible()) return false;
  ++nextSection_;
  return true;
}

BarRow* ListScreen::addBarRow(BarColor color, int index, qreal height) {
  auto* row = new BarRow(color, index, height);
  list->addListItem(row);
  return row;
}

BarRow* ListScreen::addTitleRow(const QString& title, int index) {
  BarRow* row = addBarRow(BarColor::BLACK, index, BarRow::kTitleHeight);
  row->bar->mc_header->setText(title);
  return row;
}

BarRow* ListScreen::addBackRow(const QString& text, int index) {
  BarRow* row = addTitleRow({}, index);
  row->bar->mc_back_arrow->show();
  row->bar->mc_header_left_align->setText(text);
  return row;
}

BarRow* ListScreen::addMenuRow(const QString& text, int index, const QString& icon) {
  constexpr QPointF kIconCentre{BarRow::kBar.left() + 28, BarRow::kBar.center().y()};
  BarRow* row = addBarRow(BarColor::GRAY, index);
  row->bar->mc_header->setText(text);
  if (!icon.isEmpty()) addIcon(*row->widgets, "icon", icon, kIconCentre, 24, theme::kHighlight);
  return row;
}

void ListScreen::addEmptyNote(const QString& icon, const QString& title, const QString& hint) {
  constexpr qreal kDiscSize = 96;
  constexpr qreal kHeight = 200;
  // Needs at least one row, since the space is measured from the last one. With the page ending at
  // 800 and that row at 500, `spare` is 800 - 500 - 200 = 100, and the note's content starts at
  // 500 + 40 = 540.
  const qreal top = list->rows().back()->stageBounds().bottom() / metrics().unit();
  const qreal spare = metrics().page().bottom() - top - kHeight;
  if (spare < 0) return;

  // Among the rows, so that it moves with them, but not one of them.
  Clip& note = *addPage(*list->rows().back()->parentClip(), list->scenePos());
  note.setName("empty_note");
  Column rows({48, top + 0.4 * spare, kPageWidth - 96, 0});
  const QPointF centre = rows.next(kDiscSize + 2 * theme::kGap).center();
  addBox(note, "disc", centredAt(centre, kDiscSize, kDiscSize), theme::kPanel, kDiscSize / 2)
      ->setOutline(theme::kRaised, 2);
  addIcon(note, "icon", icon, centre, 48, theme::kHighlight);
  addText(note, "title", rows.next(28), title, text::strong(21, Qt::AlignHCenter));
  addText(note, "hint", rows.next(44), hint, text::wrapped(text::quiet(16, Qt::AlignHCenter | Qt::AlignTop)));
}

void ListScreen::markChoice(int index) {
  const Duration duration = choice_ ? 500ms : 100ms;
  if (choice_) {
    // A tint still on its way would otherwise go on colouring the bar after it is cleared.
    choice_->bar->mc_bg->killTweens();
    choice_->bar->mc_bg->setTint({});
  }
  const auto row = std::ranges::find(list->rows(), index, &ListRow::index);
  Q_ASSERT(row != list->rows().end());
  // The cast is unchecked: an index passed here must belong to a BarRow that is in the list.
  choice_ = static_cast<BarRow*>(*row);
  choice_->tintBar(kGreenTint, duration);
}

}  // namespace qelvar
