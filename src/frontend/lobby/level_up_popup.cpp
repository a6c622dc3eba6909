/*
 * Builds the card that announces a new level and moves it in and out of view. The constructor
 * fills the page, parks the popup and starts a delayed slide in; a press on the parent then runs
 * dismiss(), which slides the card back up and removes it.
 */
#include "frontend/lobby/level_up_popup.h"

#include "frontend/views/decoration.h"
#include "widgets/rank_icon.h"

namespace qelvar {
namespace {

// Has to lie further up than the card's lower edge, 16 + 336 = 352 within its page, or part of the
// card would show while parked.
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
  mc_new_level = addFigureTile(page, "mc_new_level", cellOf(figures, 0, 2), "New level");
  mc_new_level->setText(QString::number(level));
  mc_new_coins = addFigureTile(page, "mc_new_coins", cellOf(figures, 1, 2), "Coins earned");
  mc_new_coins->setText(QString::number(coins));
  mc_new_coins->setColor(theme::kHighlight);
}

void LevelUpPopup::dismiss() {
  // The press handler goes first, so that a second touch during the slide out cannot run this
  // again.
  parentClip()->offPress(this);
  // The slide in may still be in its 2 s delay or under way, and would pull against the slide out.
  killTweens();
  tween(500ms, {.y = kParkedY});
  // The slide takes 500 ms, so it is over well before the popup goes.
  after(1s, [this] { remove(); });
}

}  // namespace qelvar
