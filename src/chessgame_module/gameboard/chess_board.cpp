/*
 * Assembles the board's view with its markers, turns it, and shows the clock texts. The layer
 * holding the view rotates, while the players' panels stay upright: they fade out, change places
 * halfway and fade in again. offSetChessboardElements has to run before the first turn, or the
 * rotation goes round the wrong point. Two orientations are kept, the one the board is heading for
 * and the one the panels are seated for.
 */
#include "chessgame_module/gameboard/chess_board.h"

#include "util/kit.h"

namespace qelvar {
namespace {

constexpr qreal kScreenY = -180;
// Half the turn, so that fading out and fading in together last as long as the rotation.
constexpr Duration kPanelFadeTime = ChessBoard::kTurnTime / 2;

// Wider than a lifted piece, so that it shows around the piece and the finger.
struct PlacementSpotlight : Box {
  static constexpr qreal kSize = 96;

  PlacementSpotlight() : Box(centredAt({}, kSize, kSize), QColor(14, 20, 36, 56), kSize / 2) {
    setOutline(QColor(255, 255, 255, 220), 2.5);
  }
};

struct KingRedGlow : Art {
  KingRedGlow() : Art("king-glow", centredAt({}, 84, 84)) {}
};

}  // namespace

ChessBoard::ChessBoard(ChessGameModule& chessModule)
    : chessBoardModule(chessModule), ui_view(add<ChessBoardUIView>(*this)) {
  ui_view->setY(kScreenY);
  view = ui_view->mc_board_layer->add<ChessBoardView>();
  placementSpotlight = view->add<PlacementSpotlight>();
  king_red_glow = view->add<KingRedGlow>();
  for (Clip* marker : {placementSpotlight, king_red_glow}) {
    marker->setScale(metrics().unit());
    marker->hide();
  }
}

// Moves the view back and the layer forward by the same amount: the board stays where it was, but
// the layer's origin now lies at its centre. Call it once only, since a second call would shift
// the layer again.
void ChessBoard::offSetChessboardElements() {
  Clip& layer = *ui_view->mc_board_layer;
  view->setPos(-ChessBoardView::centre());
  layer.setPos(layer.pos() + ChessBoardView::centre());
}

void ChessBoard::turnTo(qreal angle) {
  // Set at once, so orientation() tells the side being turned to even while the board is moving.
  orientation_ = angle;
  const bool facesWhite = angle == angleFacing(Color::WHITE);
  ui_view->mc_board_layer->tween(kTurnTime, {.rotation = angle});
  view->gameboard_bg->bg1->tween(kTurnTime, {.alpha = facesWhite ? 0 : 1});
  view->gameboard_bg->bg2->tween(kTurnTime, {.alpha = facesWhite ? 1 : 0});
  // The icon turns against the layer: 180 and 180 make a full circle, and it stands upright.
  view->check_icon->setRotation(angle);
  ui_view->mc_flip_side->find("up")->setVisible(facesWhite);
  ui_view->mc_flip_side->find("down")->setVisible(!facesWhite);

  fadePanels(0);
  // When a second turn follows quickly, only the later one seats the panels.
  seatingPanels_.cancel();
  seatingPanels_ = after(kPanelFadeTime, [this] {
    seatPanels();
    fadePanels(1);
  });
}

void ChessBoard::fadePanels(qreal alpha) {
  for (const Color color : kColors) {
    for (Clip* panel : ui_view->panelsOf(color).all()) panel->tween(kPanelFadeTime, {.alpha = alpha});
  }
}

// Puts each side's panels on that side's edge of the board.
void ChessBoard::seatPanels() {
  // Seating is a swap, so doing it twice for one orientation would undo it. If the board goes from
  // 0 to 180 and back before the panels are seated, they are still seated for 0 and nothing moves.
  if (std::exchange(panelsOrientation_, orientation_) == orientation_) return;
  const auto white = ui_view->panelsOf(Color::WHITE).all();
  const auto black = ui_view->panelsOf(Color::BLACK).all();
  // Both lists must have the same length and order, as panels are paired by index.
  for (size_t pair = 0; pair < white.size(); ++pair) {
    const QPointF whitePos = white[pair]->pos();
    white[pair]->setPos(black[pair]->pos());
    black[pair]->setPos(whitePos);
  }
}

void ChessBoard::showClock() {
  for (const Color color : kColors) {
    const PlayerPanels panels = ui_view->panelsOf(color);
    panels.statusBar->timer->show();
    panels.clockBar->cover->show();
  }
}

// Takes any text, not just a time: results go here too, and an empty text clears the field.
void ChessBoard::updateClock(Color color, const QString& clock_text) {
  ui_view->panelsOf(color).statusBar->timer->setText(clock_text);
}

}  // namespace qelvar
