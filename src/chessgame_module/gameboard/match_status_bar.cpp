/*
 * Builds a side's status plate, with a text and one dot per game mode, and keeps both in step with
 * the match. The dots share one spot and start hidden; showTurnDot() reveals the one for the mode
 * and switches its two looks. The text picks its own style whenever it changes.
 */
#include "chessgame_module/gameboard/match_status_bar.h"

namespace qelvar {
namespace {

struct TurnDot {
  GameMode mode;
  const char* name;
  const char* icon;
};

// The names are the keys by which showTurnDot() finds the dots that the constructor made.
constexpr TurnDot kTurnDots[] = {
    {GameMode::CLASSIC, "mc_turndot_icon", "clock"},
    {GameMode::BLITZ, "mc_turndot_blitz_icon", "blitz"},
    {GameMode::_24, "mc_turndot_24_icon", "timer"},
};

constexpr QRectF kPlate({}, MatchStatusBar::kSize);
constexpr QPointF kDotCentre{22, 22};
constexpr qreal kDotSize = 28;
constexpr qreal kDotIconSize = 18;

}  // namespace

// The text spans 38 to 158 of the 168, clear of the dot, which covers 8 to 36. Its plate is a
// child of it, so the position is taken off again, and it is stacked behind its parent to keep the
// text readable.
MatchStatusBar::MatchStatusBar() : timer(addText(*this, "timer", kPlate.adjusted(38, 0, -10, 0), {})) {
  // The plate shows and hides with the text.
  addBox(*timer, "plate", kPlate.translated(-timer->pos()), theme::kPanel)->setFlag(ItemStacksBehindParent);
  timer->textChanged.connect(this, [this] { fitTimer(); });
  timer->hide();

  for (const TurnDot& look : kTurnDots) {
    Clip* dot = addGroup(*this, look.name, kDotCentre);
    addIcon(*dot, "dot_off", look.icon, {}, kDotIconSize, theme::kQuietText);
    Clip* on = addGroup(*dot, "dot_on");
    on->add<Box>(centredAt({}, kDotSize, kDotSize), theme::kHighlight, kDotSize / 2);
    addIcon(*on, "icon", look.icon, {}, kDotIconSize, theme::kBackground);
    dot->hide();
  }
}

void MatchStatusBar::showTurnDot(std::optional<GameMode> mode, bool on) {
  for (const TurnDot& look : kTurnDots) {
    // An empty mode equals no entry, so the loop then changes nothing. Dots of other modes are
    // left as they are.
    if (look.mode != mode) continue;
    Clip* dot = find(look.name);
    dot->show();
    dot->find("dot_on")->setVisible(on);
    dot->find("dot_off")->setVisible(!on);
  }
}

// A time is large; words are smaller, to fit the same plate.
void MatchStatusBar::fitTimer() {
  // "4:59" has a colon and gets the large figures; "Draw" has none and gets the smaller words.
  const bool showsTime = timer->text().contains(':');
  timer->setStyle(showsTime ? text::figures(26, Qt::AlignRight) : text::strong(16, Qt::AlignRight));
}

}  // namespace qelvar
