// The classes of the eight piece types and the sixteen pieces. They differ only in their piece code.
#pragma once

#include "chessgame_module/gamepiece/piece_base.h"

namespace qelvar {

template <Piece kType>
struct PieceOfType : PieceBase {
  PieceOfType(ChessGameModule& match, Color color) : PieceBase(match, {color, kType}) {}
};

template <Color kColor, typename TypeBase>
struct PieceView : TypeBase {
  explicit PieceView(ChessGameModule& match) : TypeBase(match, kColor) {}
};

using KingBase = PieceOfType<Piece::KING>;
using QueenBase = PieceOfType<Piece::QUEEN>;
using RookBase = PieceOfType<Piece::ROOK>;
using BishopBase = PieceOfType<Piece::BISHOP>;
using KnightBase = PieceOfType<Piece::KNIGHT>;
using PawnBase = PieceOfType<Piece::PAWN>;
using JetBase = PieceOfType<Piece::JET>;
using TankBase = PieceOfType<Piece::TANK>;

using WhiteKingView = PieceView<Color::WHITE, KingBase>;
using WhiteQueenView = PieceView<Color::WHITE, QueenBase>;
using WhiteRookView = PieceView<Color::WHITE, RookBase>;
using WhiteBishopView = PieceView<Color::WHITE, BishopBase>;
using WhiteKnightView = PieceView<Color::WHITE, KnightBase>;
using WhitePawnView = PieceView<Color::WHITE, PawnBase>;
using WhiteJetView = PieceView<Color::WHITE, JetBase>;
using WhiteTankView = PieceView<Color::WHITE, TankBase>;

using BlackKingView = PieceView<Color::BLACK, KingBase>;
using BlackQueenView = PieceView<Color::BLACK, QueenBase>;
using BlackRookView = PieceView<Color::BLACK, RookBase>;
using BlackBishopView = PieceView<Color::BLACK, BishopBase>;
using BlackKnightView = PieceView<Color::BLACK, KnightBase>;
using BlackPawnView = PieceView<Color::BLACK, PawnBase>;
using BlackJetView = PieceView<Color::BLACK, JetBase>;
using BlackTankView = PieceView<Color::BLACK, TankBase>;

// The caller adds the piece to the board, which owns it from then on.
PieceBase* createPiece(ChessGameModule& match, PieceCode code);

}  // namespace qelvar
