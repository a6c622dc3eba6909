/*
 * Shows the result of a match on a card that fits its content, with or without a block of ranking
 * figures. The constructor creates the lasting parts: the header, four buttons in two rows, and
 * empty groups for the card and the ranking. Each presentation redraws the card at the height
 * needed, moves header, ranking and buttons to suit, and refills the ranking. The popup then fades
 * in, and the ranking rows appear one by one.
 */
#include "chessgame_module/ui/game_over_popup.h"

namespace qelvar {
namespace {

constexpr qreal kCardWidth = 400;
constexpr qreal kPadding = 16;
constexpr qreal kHeaderHeight = 56;
constexpr qreal kRankingRowHeight = 32;
constexpr qreal kButtonsHeight = 2 * theme::kButtonHeight + theme::kGap;

constexpr Duration kFadeTime = 250ms;
constexpr Duration kRowFadeTime = 500ms;
constexpr qreal kDimmed = 0.25;

struct RankingRow {
  const char* name;
  const char* label;
  QString RankingFigures::*figure;
};

// The name is given to the row's group and, with "_label" or "_value" added, to its two texts. The
// member pointer picks the figure to print, so another row needs only an entry here and a field.
constexpr RankingRow kRankingRows[] = {
    {"post_game_power_points_earned", "Points Earned", &RankingFigures::pointsEarned},
    {"post_game_new_power_rating", "New Rating", &RankingFigures::newRating},
    {"post_game_expert_points", "Expert Points", &RankingFigures::expertPoints},
};

// Three rows of 32 and a padding of 16 make 112.
constexpr qreal kRankingHeight = std::size(kRankingRows) * kRankingRowHeight + kPadding;

// Centred on x = 0: with a width of 400 and a padding of 16, it starts at -184 and is 368 wide.
constexpr QRectF contentOf(qreal height) {
  return {kPadding - kCardWidth / 2, 0, kCardWidth - 2 * kPadding, height};
}

}  // namespace

GameOverPopup::GameOverPopup() : card_(add()), ranking_(add()), buttons_(add()) {
  popup_header =
      addText(*this, "popup_header", contentOf(kHeaderHeight), {}, text::strong(26, Qt::AlignHCenter));

  // The rows are laid out from the top of the buttons' own group, and fitCard later moves that
  // group as a whole.
  Column rows(contentOf(kButtonsHeight));
  const QRectF first = rows.next(theme::kButtonHeight);
  const QRectF second = rows.next(theme::kButtonHeight);
  mc_rematch =
      addButton(*buttons_, "mc_rematch", cellOf(first, 0, 2), "Rematch", ButtonKind::CONFIRM, "rematch");
  mc_find_new_game = addButton(*buttons_, "mc_find_new_game", cellOf(first, 1, 2), "Find a Game",
                               ButtonKind::PRIMARY, "globe");
  mc_send_friend_request = addButton(*buttons_, "mc_send_friend_request", cellOf(second, 0, 2), "Add Friend",
                                     ButtonKind::PLAIN, "user-plus");
  mc_reward_video_button = addButton(*buttons_, "mc_reward_video_button", cellOf(second, 1, 2), "Earn Coins",
                                     ButtonKind::PLAIN, "video");
}

// A button that is not offered stays visible but dimmed, and takes no presses.
void GameOverPopup::offerFriendship(bool offered) {
  mc_send_friend_request->setOpacity(offered ? 1 : kDimmed);
  mc_send_friend_request->setTouchable(offered);
}

void GameOverPopup::present(const QString& header, const std::optional<RankingFigures>& ranking) {
  popup_header->setText(header);
  fitCard(ranking.has_value());
  // The rows of an earlier presentation are cleared even if this one has no ranking.
  ranking_->removeChildren();
  if (ranking) revealRanking(*ranking);
  // Made transparent before it is shown, so that it doesn't appear at full strength ahead of the
  // fade.
  setOpacity(0);
  show();
  tween(kFadeTime, {.alpha = 1});
}

// The card is centred on the origin, so a greater height moves both its edges, and the other parts
// take their places from those edges. Without a ranking, the header ends 64 below the top and the
// buttons start at 72. With one, they start at 184, which is 112 lower, and the gap of 8 under the
// content stays the same.
void GameOverPopup::fitCard(bool withRanking) {
  const qreal height = kHeaderHeight + (withRanking ? kRankingHeight : 0) + kButtonsHeight + 2 * kPadding;
  const QRectF card = centredAt({}, kCardWidth, height);
  card_->removeChildren();
  addCard(*card_, "mc_bg", card);
  popup_header->setY(card.top() + kPadding / 2);
  ranking_->setY(popup_header->y() + kHeaderHeight);
  buttons_->setY(card.bottom() - kPadding - kButtonsHeight);
}

void GameOverPopup::revealRanking(const RankingFigures& ranking) {
  Column rows(inset(contentOf(kRankingHeight), 3 * kPadding, 0), 0);
  Duration delay{};
  for (const auto& [name, label, figure] : kRankingRows) {
    const QRectF area = rows.next(kRankingRowHeight);
    Clip* row = addGroup(*ranking_, name);
    addText(*row, row->name() + "_label", cellOf(area, 0, 2), label, text::quiet(17));
    addText(*row, row->name() + "_value", cellOf(area, 1, 2), ranking.*figure,
            text::figures(20, Qt::AlignRight, theme::kHighlight));
    // Increased before use, so the rows start at 500, 1000 and 1500 ms, and the last is fully
    // shown at 2000 ms. The popup's own fade of 250 ms is over before the first row starts.
    delay += kRowFadeTime;
    row->setOpacity(0);
    row->tween(kRowFadeTime, {.alpha = 1, .delay = delay});
  }
}

}  // namespace qelvar
