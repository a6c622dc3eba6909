#include "frontend/list_screen.h"

namespace qelvar {

BarRow::BarRow(BarColor color, int rowIndex, qreal height)
    : bar(add<GenericLongBarHeaderBase>(color)), widgets(addPage(*this, {Screen::kOnStage.x(), 0})) {
  index = rowIndex;
  bar->setScale(metrics().barScale);
  setItemHeight(height);
}

void BarRow::tintBar(const Tint& tint, Duration duration) { bar->mc_bg->tween(duration, {.tint = tint}); }

void ListScreen::createList() {
  const Metrics look = metrics();
  createList({look.stage.width() - kOnStage.x(), look.stage.height() - kContentTop * look.unit()});
}

void ListScreen::createList(QSizeF size) {
  removeList();
  list = add<TouchList>(size, Qt::black, 0);
  list->setName("list");
  list->setY(kContentTop * metrics().unit() - kOnStage.y());
  list->itemSelected.connect(this, [this](ListRow* row) { handlelistItemSelected(*row); });
}

void ListScreen::removeList() {
  if (list) std::exchange(list, nullptr)->remove();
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

void ListScreen::markChoice(int index) {
  const Duration duration = choice_ ? 500ms : 100ms;
  if (choice_) {
    choice_->bar->mc_bg->killTweens();
    choice_->bar->mc_bg->setTint({});
  }
  const auto row = std::ranges::find(list->rows(), index, &ListRow::index);
  Q_ASSERT(row != list->rows().end());
  choice_ = static_cast<BarRow*>(*row);
  choice_->tintBar(kGreenTint, duration);
}

}  // namespace qelvar
