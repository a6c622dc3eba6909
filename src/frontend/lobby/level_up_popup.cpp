#include "frontend/lobby/level_up_popup.h"

#include "widgets/rank_icon.h"

namespace qelvar {
namespace {

constexpr qreal kParkedY = -500;
constexpr qreal kShownY = 200;
constexpr QRectF kCard{80, 16, 320, 336};

}  // namespace

LevelUpPopup::LevelUpPopup(int level, int coins, Clip& parent) {
  setName("level_up_popup");
  describe(*addPage(*this, kRootOrigin), level, coins);
  setY(kParkedY);
  parent.addChild(this);
  tween(1s, {.y = kShownY, .delay = 2s});
  parent.onPress(this, [this] { dismiss(); });
}

void LevelUpPopup::describe(Clip& page, int level, int coins) {
  addCard(page, "bg", kCard);
  Column rows(inset(kCard, 3 * theme::kGap, 2 * theme::kGap));
  addText(page, "title", rows.next(40), "Level Up!", text::strong(28, Qt::AlignHCenter, theme::kHighlight));

  const QPointF centre = rows.next(168).center();
  addArt(page, "rays", "level-up", centredAt(centre, 176, 176));
  page.add<RankIcon>(level)->setPos(centre - QPointF(RankIcon::kSize, RankIcon::kSize) / 2);

  const QRectF figures = rows.next(72);
  const auto addFigure = [&](int cell, const QString& name, int value, const QString& caption) {
    const QRectF area = cellOf(figures, cell, 2);
    addBox(page, name + "_bg", area, theme::kRaised);
    addText(page, name + "_caption", area.adjusted(0, 42, 0, -8), caption, text::quiet(14, Qt::AlignHCenter));
    return addText(page, name, area.adjusted(8, 8, -8, -28), QString::number(value),
                   text::figures(26, Qt::AlignHCenter));
  };
  mc_new_level = addFigure(0, "mc_new_level", level, "New level");
  mc_new_coins = addFigure(1, "mc_new_coins", coins, "Coins earned");
  mc_new_coins->setColor(theme::kHighlight);
}

void LevelUpPopup::dismiss() {
  parentClip()->offPress(this);
  killTweens();
  tween(500ms, {.y = kParkedY});
  after(1s, [this] { remove(); });
}

}  // namespace qelvar
