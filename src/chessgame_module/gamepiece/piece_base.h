// A piece of a match: its state, its drawing on the board, the touches that move it, and the move itself.
#pragma once

#include "chessgame_module/gamepiece/piece_art.h"
#include "chessgame_module/vo/match_state.h"
#include "rules/position.h"
#include "runtime/metrics.h"

namespace qelvar {

class ChessGameModule;
class SquareHighlight;

// How a piece gets to its target on screen.
enum class Landing { GLIDE, SET_DOWN };

// Who makes a move, and the choices that follow it.
enum class Mover { HUMAN, CPU };

class PieceBase : public PieceArt, public PieceState {
 public:
  // Where a captured piece flies to.
  static constexpr qreal kThrowDistance = 250;
  static constexpr qreal kThrowRotation = 270;

  static qreal restingScale() { return perPlatform(1.0, 1.25); }
  static qreal liftedScale() { return perPlatform(1.5, 1.75); }

  // --- State and place (piece_base.cpp) ---

  // Renews the piece's boards and its castling and en passant options, from the match's present position.
  void setupCurrentMovesBitBoard(const rules::Position& position);
  rules::Bitboard targets() const { return moveBitboard | attackBitboard; }
  // Chooses the drawing of a Jet or a Tank for a board that is turned by `angle`.
  void setKit(qreal angle);
  // Becomes what `state` says, on screen too.
  void takeState(const PieceState& state);
  // Ends every animation, and shows the piece at rest on that square; off the board it is hidden.
  void showAt(Square square);

  // --- Touches (piece_touch.cpp) ---

  // A piece off the board stays untouchable.
  void pieceActive();
  // Also puts the piece back, if it is being dragged.
  void pieceNotActive();
  bool activeTouch() const { return isTouchable(); }
  bool pieceIsDragging() const { return grip_.has_value(); }

  // --- Moving (piece_move.cpp) ---

  // Makes the move to one of the piece's targets, and hands over to whatever follows it.
  void movePiece(Square target, Landing landing, Mover mover = Mover::HUMAN);
  // Records the piece's capture, or without an attacker its promotion, and takes it out of the game at once.
  // It flies off after `delay`.
  void throwPieceFromBoard(Duration delay, const PieceBase* attacker);
  void destroyPiece();

  ChessGameModule& chessGameModule;
  rules::Bitboard moveBitboard;    // the empty squares that it may move to
  rules::Bitboard attackBitboard;  // the pieces that it may capture, and a pawn's en passant square

 protected:
  PieceBase(ChessGameModule& match, PieceCode code);

 private:
  struct Grip {
    int touchPointID;
    Duration tapDelay;  // when the touch began
  };

  void updateMoveandAttackBitboards(rules::Bitboard moves, rules::Bitboard attacks);
  SquareHighlight& highlightAt(Square square) const;

  void onTouchTap(const Touch& touch);
  void onTouchDrag(const Touch& touch);
  void onStopDrag(const Touch& touch);
  bool isHeldBy(const Touch& touch) const { return grip_ && grip_->touchPointID == touch.id; }
  std::optional<Square> nearestTarget(QPointF point) const;
  void letGo();
  void putBack();

  void captureOn(Square target, Landing landing, Mover mover);
  bool castleTo(Square target);
  void relocate(Square target);
  void animateLanding(Landing landing);
  void handOver(Square origin, bool castled, Mover mover);
  void slamGround(Square origin);
  void bounce(int bounceStrength);

  std::optional<Grip> grip_;
};

}  // namespace qelvar
