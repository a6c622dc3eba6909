/*
 * Places the page backdrop, the header card and the access lock under the root clip, and builds
 * the group of user figures that stands on the card. Most of the texts start empty: whoever owns
 * the header fills them by name or through the pointers that the stats group keeps. Within the
 * page, what is added first is meant to lie beneath what follows, so the backdrop comes first and
 * the lock last.
 */
#include "frontend/views/header_view.h"

#include "frontend/buttons/coins_icon.h"
#include "frontend/views/decoration.h"
#include "runtime/text_input.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr qreal kBarMiddle = 28;
constexpr QRectF kCard{8, 56, 464, 112};
constexpr QRectF kStrip{16, 136, 448, 26};

// The prompt and the input go into the group, but the submit button goes onto the page itself,
// though it takes the next row of the same column. Hiding the group alone therefore leaves the
// button standing.
void describeLock(Clip& page) {
  Clip& lock = *addGroup(page, "password_input");
  addBrand(lock, "brand", 140, 128);
  Column rows({96, 380, 288, 0}, 2 * theme::kGap);
  addText(lock, "prompt", rows.next(24), "Enter the access password", text::quiet(16, Qt::AlignHCenter));
  TextField* place = addField(lock, "password_text", rows.next(theme::kButtonHeight));
  // The field only lends its rectangle; the masked input then takes its place.
  place->replaceWith(new TextInput(place->rect(), {.masked = true}));
  addButton(page, "password_submit_button", rows.next(theme::kButtonHeight), "Unlock", ButtonKind::PRIMARY,
            "lock");
}

}  // namespace

HeaderStatsGroup::HeaderStatsGroup() {
  stats_level = addText(*this, "stats_level", {146, 104, 104, 24}, {}, text::strong(16));
  stats_skill_rating = addText(*this, "stats_skill_rating", {250, 104, 158, 24}, {},
                               text::strong(16, Qt::AlignLeft, theme::kHighlight));

  const TextStyle figure = text::quiet(14, Qt::AlignHCenter);
  stats_wins = addText(*this, "stats_wins", cellOf(kStrip, 0, 3), {}, figure);
  stats_losses = addText(*this, "stats_losses", cellOf(kStrip, 1, 3), {}, figure);
  stats_player_points = addText(*this, "stats_player_points", cellOf(kStrip, 2, 3), {}, figure);
  // Only the top edge moves, from 56 to 104, so the area runs from the level's row down to the
  // card's foot at 168 and leaves out the username above.
  setHitArea(kCard.adjusted(0, 48, 0, 0));

  auto* purse = add<CoinsIcon>(80);
  purse->setPos(kCard.right(), kBarMiddle);
  purse->setBlocksTouches(true);
  stats_coins = purse->coins;
  stats_coins->setName("stats_coins");
}

void HeaderStatsGroup::showCoins(const QJsonValue& coins) const {
  // A missing, null or boolean value fails this test, so the last figure stays; a string passes
  // whatever it holds.
  if (coins.isDouble() || coins.isString()) stats_coins->setText(QString::number(jsonToInt(coins)));
}

void HeaderStatsGroup::clear() const {
  for (TextField* field :
       {stats_wins, stats_losses, stats_player_points, stats_skill_rating, stats_level, stats_coins}) {
    field->setText({});
  }
}

void describeHeader(Clip& root, const Services& services) {
  Clip& page = *addPage(root, kRootOrigin);
  addBox(page, "bg_back_bleed", metrics().page(), theme::kBackground, 0);
  addArt(page, "bg_back", "backdrop", metrics().page());

  Clip& frame = *addGroup(page, "mc_anim_bg");
  addWordmark(frame, {kPageWidth / 2, kBarMiddle}, 180);
  addPlate(frame, "card", kCard);
  addBox(frame, "rule", {kStrip.left(), kStrip.top() - 1, kStrip.width(), 1}, theme::kRaised, 0);

  addMenuIcon(page, "mc_menu_icon", {32, kBarMiddle});
  addText(page, "profile_header_text", {96, 66, 312, 32}, {}, text::strong(22));
  page.add<HeaderStatsGroup>()->setName("header_stats_group");
  addGroup(page, "rank_icon", {420, 76});
  addGroup(page, "home_icon", {16, 63})->replaceWith(new DynamicProfilePhoto(services));
  addGroup(page, "header_flag_icon", {96, 103})->replaceWith(new DynamicFlag(services));
  describeLock(page);
}

}  // namespace qelvar
