// The parts of a match's state that the placement does not show. They travel as `special_properties`.
#pragma once

#include <vector>

#include "chessgame_module/sides.h"
#include "rules/placement.h"

namespace qelvar {

struct CastlingRecord {
  Square PosArr;  // where the king lands
  int RookID = 0;
  Square RockPosArr;  // where the rook lands
};

struct PieceState {
  PieceCode code() const { return {COLOR, pieceType}; }
  bool isOnBoard() const { return boardPosArray.onBoard(); }

  int Id = 0;
  Color COLOR = Color::WHITE;
  Piece pieceType = Piece::PAWN;
  Square boardPosArray = kOffBoard;
  bool made_first_move = false;

  // These follow from the position, and are renewed with the piece's boards.
  bool special_en_passant = false;
  bool special_castling = false;
  std::vector<CastlingRecord> castlingArr;
};

// The pieces of a placement before any has moved, numbered from 1, row by row.
std::vector<PieceState> piecesOf(const rules::Placement& placement);

struct LastMove {
  Square from;
  Square to;
  Color color;
};

struct GameProperties {
  bool& kingInCheck(Color color) { return ofSide(color, whiteKingInCheck, blackKingInCheck); }
  int& timeExpiredCount(Color color) { return ofSide(color, whiteTimeExpiredCount, blackTimeExpiredCount); }
  // Of a Jet or a Tank.
  int& credits(PieceCode unit) {
    return unit.type == Piece::JET ? ofSide(unit.color, whiteJetCredits, blackJetCredits)
                                   : ofSide(unit.color, whiteTankCredits, blackTankCredits);
  }

  bool whiteKingInCheck = false;
  bool blackKingInCheck = false;
  int blackTimeExpiredCount = 0;
  int whiteTimeExpiredCount = 0;
  int nextPieceID = 0;
  int whiteJetCredits = 0;
  int whiteTankCredits = 0;
  int blackJetCredits = 0;
  int blackTankCredits = 0;
  int turnSkipped = 0;  // 1 only in the update that follows a skip
  std::optional<LastMove> lastBoardMoveArr;
};

}  // namespace qelvar
