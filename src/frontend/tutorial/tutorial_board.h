// The tutorial's board. It knows no rules: the script names the squares that count as targets.
#pragma once

#include "chessgame_module/gameboard/board_art.h"
#include "frontend/tutorial/tutorial_script.h"

namespace qelvar {

// In page units. A piece's name is "id" and its ID, and a square's is "A1" to "H8".
class TutorialBoard : public BoardArt {
 public:
  // A dragged piece stays within `reach`, which is in the board's own coordinates.
  explicit TutorialBoard(const QRectF& reach);

  // An earlier piece with that ID stays on the board, and can no longer be addressed.
  void placePiece(const script::NewPiece& newPiece);
  // These two do nothing for an ID that no piece has.
  void activatePiece(const QString& id);
  void deletePiece(const QString& id);

  Signal<> pieceLifted;
  Signal<> targetFound;

 private:
  struct Entry {
    Clip* piece;
    std::vector<Square> validMoves;
  };

  void lift(Clip& piece, const Touch& touch);
  void drop(Clip& piece);

  QRectF reach_;
  std::array<Clip*, size_t{kBoardSize} * kBoardSize> squares_{};
  std::map<QString, Entry> pieces_;
  std::vector<Clip*> targets_;
};

}  // namespace qelvar
