/*
 * Builds the board's picture, lays one highlight on the middle of each square, and flashes a check
 * sign over them. The picture comes first, since the highlights take their positions from it. The
 * sign is made once and reused: flashCheck() starts its fades and a timed hide, and hideCheck()
 * stops both.
 */
#include "chessgame_module/gameboard/chess_board_view.h"

#include "util/kit.h"
#include "util/layout.h"

namespace qelvar {
namespace {

// Pieces join the view after the icon does, so the order of adding would not keep it on top.
constexpr qreal kAboveEveryPiece = 1e9;

// Its origin is its centre.
Clip* addCheckIcon(Clip& parent, QPointF centre) {
  // Centred on the icon's origin, the plate runs from -76 to 76. The label starts 48 in, at -28,
  // clear of the sign around -46.
  constexpr QRectF kPlate = centredAt({}, 152, 44);
  Clip* icon = addGroup(parent, "check_icon", centre);
  icon->setScale(metrics().unit());
  icon->setZValue(kAboveEveryPiece);
  addBox(*icon, "bg", kPlate, theme::kDecline, kPlate.height() / 2)->setOutline(Qt::white, 2);
  addIcon(*icon, "icon", "warning", {-46, 0}, 22, Qt::white);
  addText(*icon, "label", kPlate.adjusted(48, 0, 0, 0), "CHECK", text::strong(22, Qt::AlignLeft, Qt::white));
  icon->hide();
  return icon;
}

void describeBoard(Clip& view, const Metrics& /*metrics*/) {
  auto* art = view.add<BoardArt>(ChessBoardView::squareSize());
  art->setName("gameboard_bg");
  // Shifts the art so that its middle, not its origin, falls on centre().
  art->setPos(ChessBoardView::centre() - art->rect().center());
}

using ChessBoardAndroidView = Layout<Platform::ANDROID, describeBoard>;
using ChessBoardiOSView = Layout<Platform::IOS, describeBoard>;

}  // namespace

ChessBoardView::ChessBoardView() {
  buildLayout<ChessBoardAndroidView, ChessBoardiOSView>(*this, QELVAR_SLOTS(gameboard_bg));
  // Walks the array and the square indexes together, which is what lets at() look a square up by
  // its index.
  for (int index = 0; SquareHighlight * &highlight : squares_) {
    highlight = add<SquareHighlight>(Square::fromIndex(index++));
    highlight->setPos(gameboard_bg->pos() + gameboard_bg->centreOf(highlight->square));
  }
  check_icon = addCheckIcon(*this, centre());
}

// The square must be on the board: release builds usually drop the assertion, and the array access
// has no check of its own.
SquareHighlight& ChessBoardView::at(Square square) const {
  Q_ASSERT(square.onBoard());
  return *squares_[square.index()];
}

void ChessBoardView::flashCheck() {
  // Clears what is left of an earlier flash. Without this, a check 3s after another would be
  // hidden after 1s by the first one's timer.
  hideCheck();
  check_icon->setOpacity(0);
  check_icon->show();
  check_icon->tween(250ms, {.alpha = 1});
  // Starts at 2s and ends at 2.5s, well before the icon is hidden at 4s.
  check_icon->tween(500ms, {.alpha = 0, .delay = 2s});
  hidingCheck_ = after(4s, &ChessBoardView::hideCheck);
}

void ChessBoardView::hideCheck() {
  hidingCheck_.cancel();
  check_icon->killTweens();
  check_icon->hide();
}

}  // namespace qelvar
