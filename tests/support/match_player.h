// A player at whichever match a device shows, who moves through real touches on hand-driven time.
#pragma once

#include "chessgame_module/chess_game_module.h"
#include "support/device.h"

namespace qelvar::test {

// As in "e4".
Square squareNamed(const QString& name);
QString nameOf(Square square);

// Moves are written as in "e2e4". "=J", "=T" or "=Q" after one is the choice in the chooser that follows it;
// without one no unit is deployed, and a pawn becomes a Queen.
class MatchPlayer {
 public:
  enum class Hand { DRAG, TAP };

  explicit MatchPlayer(Device& device) : device_(device) {}

  // None when no match shows.
  ChessGameModule* shownMatch() const;
  ChessGameModule& match() const;

  // Plays moves with blanks between them, each up to its turn change. One that is not made fails the test.
  void play(const QString& moves, Hand hand = Hand::DRAG);
  // Only the touches of one move, once the board stands still.
  void makeMove(const QString& move, Hand hand = Hand::DRAG);
  // Until a piece takes touches or the match is over, as while the CPU moves.
  void awaitOwnTurn();
  // By the match screen's home icon, whose name an entry of the sidebar has too.
  void leaveMatch() { device_.tap(*match().screen().mc_home_icon); }

  QPointF centreOfSquare(const QString& square) const;
  void tapSquare(const QString& square);
  // A piece code, or "" for an empty square.
  QString pieceOn(const QString& square) const;
  // Row by row from A8.
  QStringList litSquares() const;

 private:
  void awaitStillBoard() const;
  void finishTurn(const QString& choice);

  Device& device_;
};

// Whether the placement, the piece list and the places on screen of a match at rest all say the same.
testing::AssertionResult isInAgreement(const ChessGameModule& match);

}  // namespace qelvar::test
