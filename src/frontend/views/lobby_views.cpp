// The layouts of the home notification, the find-game popup and the online screen.

#include <numeric>

#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/screen.h"
#include "frontend/views/decoration.h"
#include "frontend/views/views.h"

namespace qelvar {
namespace {

// One gap is left on either side, so the cards stay centred if the page width changes.
constexpr qreal kCardLeft = theme::kGap;
constexpr qreal kCardWidth = kPageWidth - 2 * theme::kGap;

// For what stands in a list: the page's own columns, from the parent's top edge.
Clip& addRowPage(Clip& view) { return *addPage(view, {Screen::kOnStage.x(), 0}); }

}  // namespace

void describeHomeNotification(Clip& view, const Metrics& /*metrics*/) {
  constexpr QRectF kCard{kCardLeft, 0, kCardWidth, 62};
  // The centre follows the card: with a height of 62 it lies at 31. The two lines of text beside
  // it run from 8 to 32 and from 32 to 54, which leaves 8 free above and below.
  constexpr QPointF kIconCentre{kCardLeft + 32, kCard.center().y()};
  Clip& page = addRowPage(view);
  addBox(page, "bg", kCard, theme::kRaised);
  addBox(page, "disc", centredAt(kIconCentre, 42, 42), theme::kPanel, 21);
  addIcon(page, "icon", "bell", kIconCentre, 24, theme::kHighlight);
  addText(page, "title", {72, 8, 388, 24}, {}, text::strong(18));
  addText(page, "subtext", {72, 32, 388, 22}, {}, text::body(15));
}

void describeFindNewGamePopup(Clip& view, const Metrics& /*metrics*/) {
  constexpr QRectF kCard{kCardLeft, 0, kCardWidth, FindNewGamePopup::kHeight};
  // The reciprocal cancels a scaling by kScale, so that the sizes below come out as page units
  // once the popup is shown at that scale.
  view.setScale(1 / FindNewGamePopup::kScale);
  Clip& page = addRowPage(view);
  addPlate(page, "card", kCard);

  Column rows(inset(kCard, 16, 12));
  addText(page, "title", rows.next(36), "Find an opponent", text::strong(20, Qt::AlignHCenter));
  const QRectF tiles = rows.next(112);
  // The row is cut into three cells and `cell` moves on with each mode, so a fourth mode would
  // need another division here and in the game request panel.
  for (int cell = 0; const OnlineMode& mode : kOnlineModes) {
    addModeToggle(page, "mc_" + toQText(mode.mode) + "_button", cellOf(tiles, cell++, 3), mode);
  }
  rows.skip(theme::kGap);

  const QRectF area = rows.next(theme::kButtonHeight + 4);
  // The order of the frames counts: 1 is idle, 2 stays empty, and 3 is searching. Without the
  // empty one, searching would move to frame 2. Both buttons fill the same area, so the change of
  // state doesn't shift anything.
  Clip* button = addGroup(page, "mc_find_new_game_button");
  addButton(*button->addFrame(), "idle", area, "Find New Game", ButtonKind::PRIMARY, "search");
  button->addFrame();  // a button shows a press by itself
  addButton(*button->addFrame(), "searching", area, "Finding a Game", ButtonKind::PLAIN, "clock");

  const QRectF foot = rows.next(48);
  TextField* hint = addText(page, "hint", foot, "Online games count towards your rating.",
                            text::quiet(15, Qt::AlignHCenter));
  TextField* status =
      addText(page, "status", foot, {}, text::strong(16, Qt::AlignHCenter, theme::kHighlight));
  // The hint and the status share one rectangle, so they must not show together. Any status text
  // hides the hint, and emptying the status brings it back.
  status->textChanged.connect(hint, [hint, status] { hint->setVisible(status->text().isEmpty()); });
}

void describeOnlineScreen(Clip& view, const Metrics& /*metrics*/) {
  Clip& page = *addPage(view, Screen::kOnStage);
  const qreal foot = FindNewGamePopup::topAtFoot();
  // The column starts 100 units above the middle of the space between the content's top and the
  // popup, so the texts move with the popup's place.
  Column rows({24, std::midpoint(Screen::kContentTop, foot) - 100, 432, 0});
  addText(page, "title", rows.next(40), "Play Online", text::strong(30, Qt::AlignHCenter));
  addText(page, "status", rows.next(24), "Choose a mode, and we will pair you with another player.",
          text::quiet(15, Qt::AlignHCenter));
  addLineUp(page, foot - 3 * theme::kGap);
}

}  // namespace qelvar
