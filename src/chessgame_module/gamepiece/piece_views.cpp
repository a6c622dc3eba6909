/*
 * Makes a new piece object from a piece code: createPiece picks the pair of classes by type, and
 * create then picks one of the two by colour.
 */
#include "chessgame_module/gamepiece/piece_views.h"

namespace qelvar {
namespace {

template <typename WhiteView, typename BlackView>
PieceBase* create(ChessGameModule& match, Color color) {
  if (color == Color::WHITE) return new WhiteView(match);
  return new BlackView(match);
}

}  // namespace

PieceBase* createPiece(ChessGameModule& match, PieceCode code) {
  switch (code.type) {
    case Piece::KING: return create<WhiteKingView, BlackKingView>(match, code.color);
    case Piece::QUEEN: return create<WhiteQueenView, BlackQueenView>(match, code.color);
    case Piece::ROOK: return create<WhiteRookView, BlackRookView>(match, code.color);
    case Piece::BISHOP: return create<WhiteBishopView, BlackBishopView>(match, code.color);
    case Piece::KNIGHT: return create<WhiteKnightView, BlackKnightView>(match, code.color);
    case Piece::PAWN: return create<WhitePawnView, BlackPawnView>(match, code.color);
    case Piece::JET: return create<WhiteJetView, BlackJetView>(match, code.color);
    case Piece::TANK: return create<WhiteTankView, BlackTankView>(match, code.color);
  }
  // A new piece type needs its own case: reaching this line is undefined behaviour, and without a
  // default branch the compiler can warn of an enumerator left out.
  Q_UNREACHABLE();
}

}  // namespace qelvar
