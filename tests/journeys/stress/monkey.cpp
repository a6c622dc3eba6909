/*
 * Turns dice rolls into touches, keys, wheel turns and pauses on a device. Each act() works off a
 * pending errand first, then usually carries on with an open match or tutorial, and otherwise
 * draws a random deed. Deeds that aim at a clip check by hit test that a finger would land on it,
 * and their touches pass through begin, move and end, which keep the two finger slots. The slots
 * outlive a deed, so a finger left down by fidget stays there while later taps use the other.
 */
#include "journeys/stress/monkey.h"

#include "chessgame_module/ui/pawn_promotion_popup.h"
#include "chessgame_module/ui/special_unit_screen.h"
#include "frontend/tutorial/tutorial_screen.h"
#include "rules/king_safety.h"
#include "runtime/log.h"
#include "runtime/touch_list.h"

namespace qelvar::test {
namespace {

constexpr Duration kLongEnoughToDrop = 300ms;
constexpr Duration kSlideTime = 650ms;

// The position comes by value, so the trial move leaves the caller's board alone. Both tests are
// needed: an attack alone is only check, and a lack of legal moves alone is stalemate.
bool mates(rules::Position position, rules::Move move, Color color) {
  position.placement.relocate(move.from, move.to);
  return rules::isKingAttacked(position.placement, opposite(color)) &&
         !rules::hasLegalMove(position, opposite(color));
}

}  // namespace

void Monkey::act() {
  if (!errand_.isEmpty()) return runErrand();
  if (concentrate()) return;
  // Faces 10 to 19 fall to the default, so half of these deeds are plain presses; three in twenty
  // fidget and two go to the menu.
  switch (dice_.below(20)) {
    case 0: return tap(anywhere());
    case 1: return drag(aim(), anywhere(), 1ms * dice_.below(500));
    case 2:
    case 3:
    case 4: return fidget();
    case 5: return type();
    case 6: return scroll();
    case 7: return pause(1ms * dice_.below(dice_.oneIn(20) ? 30'000 : 3000));
    case 8:
    case 9: return useMenu();
    default:
      press();
      if (!dice_.oneIn(3)) pause(dice_.oneIn(2) ? kSlideTime : 1ms * dice_.below(300));
  }
}

// Random presses alone would never see the end of a match or a tutorial.
bool Monkey::concentrate() {
  Clip* pastime = app_.activeChessModule;
  if (!pastime && app_.tutorialScreen.isShown()) pastime = app_.tutorialScreen.get();
  if (!pastime || (app_.activeChessModule && app_.activeChessModule->isMatchOver())) return false;
  // The patience is drawn again only when the pastime changes. The exchange uses up a value from
  // resolveOnPatience, so it holds for one match or tutorial. The dice are rolled either way,
  // since value_or has its argument evaluated first.
  if (std::exchange(pastime_, pastime) != pastime) {
    patience_ = std::exchange(nextPatience_, {}).value_or(dice_.pick(std::array{2, 2, 2, 4, 10, 60}));
  }
  if (dice_.oneIn(patience_)) return false;

  if (!app_.activeChessModule) {
    playLesson();
  } else {
    // Without a move to make, the deed still counts, and the pause below lets time pass.
    play();
  }
  pause(1ms * dice_.below(3000));
  return true;
}

void Monkey::playLesson() {
  const auto litSquare = [this] {
    const Clip* board = device_.find("mc_board");
    for (const Clip* child : board ? board->childClips() : std::vector<Clip*>()) {
      if (child->isVisible() && parseSquare(child->name().toStdString())) return child->scenePos();
    }
    return anywhere();
  };
  std::vector<Target> targets;
  gatherTargets(*app_.tutorialScreen.get(), 0, targets);
  if (targets.empty()) return;
  if (const auto pos = reach(*dice_.pick(targets).clip)) drag(*pos, litSquare(), kLongEnoughToDrop);
}

bool Monkey::play() {
  const ChessGameModule* match = app_.activeChessModule;
  if (!match) return false;
  // A chooser comes before any move. Tapping a name that is not on show is a miss, yet the result
  // is still true, and a later call tries again.
  if (match->activeDeployPopup || match->activePromotionPopup) {
    tapIfReachable(QStringLiteral("mc_checkbox_") + dice_.pick(std::array{"jet", "tank", "none", "queen"}));
    return true;
  }

  std::vector<rules::Move> moves;
  for (const PieceBase* piece : match->fullPieceList) {
    if (!piece->activeTouch()) continue;
    for (const Square to : piece->targets()) moves.push_back({piece->boardPosArray, to});
  }
  if (moves.empty()) return false;
  const rules::Move move = chooseMove(*match, moves);
  const QPointF from = match->chessboard->view->at(move.from).scenePos();
  const QPointF to = match->chessboard->view->at(move.to).scenePos();
  if (dice_.oneIn(2)) {
    drag(from, to, kLongEnoughToDrop);
  } else {
    tap(from);
    tap(to);
  }
  return true;
}

// A mate if there is one. Otherwise it leans to pawns and captures, which lead to promotions and endings.
rules::Move Monkey::chooseMove(const ChessGameModule& match, const std::vector<rules::Move>& moves) {
  const rules::Position position = match.position();
  for (const rules::Move move : moves) {
    if (mates(position, move, match.currentTurn())) return move;
  }
  // Up to three picks in all, the last taken as it comes. If a quarter of the moves are captures
  // or pawn moves, one of them is chosen with 1 - (3/4)^3, or about 58 %.
  for (int tries = 0; tries < 2; ++tries) {
    const rules::Move move = dice_.pick(moves);
    if (match.pieceAt(move.to) || match.pieceAt(move.from)->pieceType == Piece::PAWN) return move;
  }
  return dice_.pick(moves);
}

void Monkey::useMenu() {
  if (!tapIfReachable("mc_menu_icon")) return;
  pause(kSlideTime);
  press();
  pause(kSlideTime);
}

void Monkey::runErrand() {
  // The target leaves the list whether or not the tap lands, so an errand cannot get stuck on
  // something that does not show.
  tapIfReachable(errand_.takeFirst());
  pause(kSlideTime);
}

// --- Aiming ---

void Monkey::gatherTargets(Clip& clip, size_t parentPlace, std::vector<Target>& targets) {
  if (!clip.isVisible() || !clip.isTouchable()) return;
  const auto* row = dynamic_cast<const ListRow*>(&clip);
  // Built from names, types and row numbers down the tree, not from addresses, so the press counts
  // still fit when a screen is closed and built anew. Siblings alike in name and type share a
  // place, unless they are rows with different indexes.
  const size_t place =
      qHashMulti(parentPlace, clip.name(), QLatin1String(typeid(clip).name()), row ? row->index : 0);
  if (clip.pressed.isConnected()) targets.push_back({&clip, place});
  for (Clip* child : clip.childClips()) gatherTargets(*child, place, targets);
}

std::optional<QPointF> Monkey::reach(const Clip& clip) {
  // Only the centre is tried. A hit on a descendant counts, while a clip covered there by
  // something else is out of reach.
  const QPointF centre = clip.stageBounds().center();
  const Clip* hit = device_.stage.hitTest(centre);
  return hit && (hit == &clip || clip.isAncestorOf(hit)) ? std::optional(centre) : std::nullopt;
}

QPointF Monkey::aim() {
  std::vector<Target> targets;
  for (Clip* layer : {&device_.root(), &device_.stage.overlay()}) gatherTargets(*layer, 0, targets);
  std::vector<std::pair<int, const Target*>> lots;
  for (const Target& target : targets) {
    // The lowest lot goes first. A place not yet pressed draws from 0 to 7, one pressed three
    // times from 0 to 19, so the new is favoured but the old still gets its turn.
    lots.emplace_back(dice_.below(4 * (presses_[target.place] + 2)), &target);
  }
  std::ranges::sort(lots);
  for (const auto& [lot, target] : lots) {
    const auto pos = reach(*target->clip);
    if (!pos) continue;
    ++presses_[target->place];
    return *pos;
  }
  return anywhere();
}

// A finger may leave the stage, too.
QPointF Monkey::anywhere() {
  constexpr int kMargin = 20;
  const QSize size = metrics().stage.toSize();
  return QPoint{dice_.below(size.width() + 2 * kMargin) - kMargin,
                dice_.below(size.height() + 2 * kMargin) - kMargin};
}

// --- Fingers and keys ---

void Monkey::press() { tap(aim()); }

bool Monkey::tapIfReachable(const QString& target) {
  const Clip* clip = device_.find(target);
  const auto pos = clip ? reach(*clip) : std::nullopt;
  if (pos) tap(*pos);
  return pos.has_value();
}

// Leaves a finger down while other things happen.
void Monkey::fidget() {
  const int finger = dice_.below(std::ssize(fingers_));
  if (!fingers_[finger]) return begin(finger, aim());
  move(finger, dice_.oneIn(2) ? anywhere() : *fingers_[finger] + QPointF(0, dice_.below(241) - 120));
  if (dice_.oneIn(2)) end(finger);
}

int Monkey::freeFinger() {
  // Finger 0 unless it is down, else finger 1, which is lifted first if it is down as well.
  const int finger = fingers_[0] ? 1 : 0;
  end(finger);
  return finger;
}

void Monkey::liftFingers() {
  for (const int finger : {0, 1}) end(finger);
}

void Monkey::tap(QPointF pos) {
  const int finger = freeFinger();
  begin(finger, pos);
  end(finger);
}

void Monkey::drag(QPointF from, QPointF to, Duration duration) {
  constexpr int kSteps = 3;
  const int finger = freeFinger();
  begin(finger, from);
  for (int step = 1; step <= kSteps; ++step) {
    pause(duration / kSteps);
    move(finger, from + (to - from) * step / kSteps);
  }
  end(finger);
}

void Monkey::begin(int finger, QPointF pos) {
  if (const Clip* hit = device_.stage.hitTest(pos)) {
    debugLog(QStringLiteral("Finger %1 presses %2 %3").arg(finger).arg(typeid(*hit).name(), hit->name()));
  }
  fingers_[finger] = pos;
  device_.stage.touchBegin(finger, pos);
  ++events_;
}

void Monkey::move(int finger, QPointF pos) {
  fingers_[finger] = pos;
  device_.stage.touchMove(finger, pos);
  ++events_;
}

void Monkey::end(int finger) {
  // The slot is emptied before the touch ends. A finger that is not down passes without a touch or
  // an event, so callers may end either finger without asking.
  const auto pos = std::exchange(fingers_[finger], std::nullopt);
  if (!pos) return;
  debugLog(QStringLiteral("Finger %1 lifts").arg(finger));
  device_.stage.touchEnd(finger, *pos);
  wait(0ms);
  ++events_;
}

void Monkey::scroll() {
  const QPointF pos = anywhere();
  device_.stage.wheel(pos, dice_.below(2001) - 1000);
  ++events_;
}

void Monkey::type() {
  static const QString kTexts[] = {"a",   "Kai", " ",      "%1",   "<b>", "'\"\\",
                                   "&=+", "ß",   "\u202E", "שלום", "🙂"};
  constexpr Qt::Key kKeys[] = {Qt::Key_Tab,  Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return,
                               Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Escape};
  for (int count = device_.stage.focusItem() ? 4 : 0; count > 0; --count) {
    key(Qt::Key_unknown, {}, dice_.pick(kTexts));
    if (dice_.oneIn(2)) key(dice_.pick(kKeys));
  }
  key(dice_.pick(kKeys));
}

void Monkey::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  device_.key(key, modifiers, text);
  ++events_;
}

void Monkey::pause(Duration duration) {
  debugLog(QStringLiteral("%1 ms pass").arg(duration.count()));
  wait(duration);
  ++events_;
}

}  // namespace qelvar::test
