/*
 * Checks legal moves in three ways: leaf counts over whole move trees, hand-picked boards for king
 * safety, mate and stalemate, and random boards compared with a slow reference. The hand-picked
 * king cases take the raw squares from targetsOf and expect legalTargets to drop those that leave
 * an own king attacked. The reference plays each candidate on a copy and asks the enemy pieces
 * what they attack, so it leans on targetsOf but not on legalTargets.
 */
#include <gtest/gtest.h>

#include "rules/boards.h"
#include "rules/perft.h"
#include "rules/targets.h"

namespace qelvar::rules {
namespace {

// Counts known for ordinary chess need not carry over to these boards, since a king here may
// castle out of and through check. The boards with T and J add the two pieces that also hop like a
// Knight.
TEST(LegalMoves, SequenceCountsMatchAnIndependentModel) {
  const struct {
    std::string_view fen;
    int depth;
    std::uint64_t count;
  } cases[] = {
      {kStartFen, 5, 4865623},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4107635},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 5, 674756},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 4, 1999995},
      {"rnbqkbnr/pppppppp/8/t6j/T6J/8/PPPPPPPP/RNBQKBNR w KQkq -", 4, 1735291},
      {"r1b1k2r/ppp1jppp/2n2t2/3pP3/1b1P4/2N2J2/PPPT1PPP/R1B1K2R w KQkq d6", 4, 3530837},
  };
  for (const auto& [fen, depth, count] : cases) {
    EXPECT_EQ(perft(positionOf(fen), Color::WHITE, depth), count) << fen;
  }
}

// A king's step is judged with the king lifted off its old square: on B1, checked from H1, it
// would otherwise seem to shield A1. Castling looks at the landing square with the rook still at
// home, so the attack from A1 runs through F1 and rules out G1. En passant takes two pawns off one
// row, which can uncover a king that neither pawn shielded alone.
TEST(KingSafety, DropsTheTargetsThatExposeTheKing) {
  const struct {
    const char *why, *fen, *from, *legal;
  } cases[] = {
      {"a pinned Tank cannot hop", "8/8/8/8/4r3/8/4T3/4K3 w - -", "E2", "E4 E3"},
      {"a hop cannot be blocked", "8/8/8/8/8/5j1R/8/4K3 w - -", "H3", "F3"},
      {"kings keep apart and protect", "8/8/8/8/8/1k6/n7/K7 w - -", "A1", "B1"},
      {"no retreat along the checking line", "8/8/8/8/8/8/PPP5/1K5r w - -", "B1", ""},
      {"en passant would open the rank", "8/8/8/K2pP2t/8/8/8/8 w - d6", "E5", "E6"},
      {"en passant takes the checking pawn", "8/8/8/3pP3/2K5/8/8/8 w - d6", "E5", "D6"},
      {"castling out of and through check", "3rrr2/8/8/8/8/8/8/R3K2R w KQ -", "E1", "C1 G1"},
      {"no castling into check", "3rr1r1/8/8/8/8/8/8/R3K2R w KQ -", "E1", "F2 C1 F1"},
      {"the castling rook shields nothing", "8/8/8/8/8/8/3PPP2/r3K2R w K -", "E1", ""},
      {"a king left in check is not captured", "8/8/8/8/8/k7/8/RN5K w - -", "A1", "A2"},
      {"nothing is pinned without a king", "4r3/8/8/8/8/8/8/4N3 w - -", "E1", "D3 F3 C2 G2"},
      {"a second king counts too", "4r3/8/8/8/8/8/4N3/K3K3 w - -", "E2", ""},
  };
  for (const auto& [why, fen, from, legal] : cases) {
    const Position position = positionOf(fen);
    const PieceCode piece = position.placement.at(square(from)).value();
    const Targets targets = targetsOf(position, piece, square(from));
    EXPECT_EQ(names(legalTargets(position.placement, piece, square(from), targets.moves | targets.attacks)),
              legal)
        << why;
  }
}

// Mate is attacked without a move, stalemate the same without the attack, so the two answers are
// tested apart. A8 is row 0, column 0, which catches a search that skips the first square. In the
// last case the pawn on A3 is blocked by A2 and could otherwise just take the king on B2, which is
// no legal move.
TEST(KingSafety, TellsCheckmateFromStalemate) {
  const struct {
    const char *why, *fen;
    bool attacked, canMove;
  } cases[] = {
      {"a Jet mates alone", "k7/8/1KJ5/8/8/8/8/8 b - -", true, false},
      {"stalemate", "k7/8/1Q6/8/8/8/8/K7 b - -", false, false},
      {"the only move is from A8", "n6k/8/6Q1/8/8/8/8/K7 b - -", false, true},
      {"a pinned piece gives check", "r7/8/4k3/8/8/8/B7/K7 b - -", true, true},
      {"the only target is a king", "7k/8/6Q1/8/8/p7/PK6/8 b - -", false, false},
  };
  for (const auto& [why, fen, attacked, canMove] : cases) {
    const auto [position, toMove] = parseFen(fen).value();
    EXPECT_EQ(isKingAttacked(position.placement, toMove), attacked) << why;
    EXPECT_EQ(hasLegalMove(position, toMove), canMove) << why;
  }
}

// Plays the move on a copy and asks every enemy piece what it attacks.
bool isLegalTheSlowWay(Placement placement, Move move) {
  const PieceCode piece = placement.at(move.from).value();
  const auto victim = placement.at(move.to);
  if (victim && victim->type == Piece::KING) return false;
  // An attack on an empty square is en passant: the victim stands on the mover's row in the
  // target's column, so E5xD6 clears D5.
  if (!victim && move.type == BitboardType::ATTACK) placement.set({move.from.row, move.to.col}, std::nullopt);
  placement.relocate(move.from, move.to);
  Bitboard attacked;
  // The enemies are listed after the move, so a captured piece no longer attacks.
  for (const Square enemy : placement.pieces(opposite(piece.color))) {
    attacked |= targetsOf({placement}, *placement.at(enemy), enemy).attacks;
  }
  // Every king of the mover's color must be out of reach; with no king the intersection is empty
  // and the move is legal.
  return (attacked & placement.pieces(PieceCode{piece.color, Piece::KING})).empty();
}

TEST(LegalMoves, ShortcutsChangeNothingOnAnyPlacement) {
  // The fixed seed repeats the same boards on each run, so a reported round can be replayed.
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    const Position position = scatteredPosition(random, round % 10 == 0 ? 150 : round % 30);
    const Color color = kColors[random() % 2];
    std::vector<Move> expected;
    for (const Square from : position.placement.pieces(color)) {
      const Targets targets = targetsOf(position, *position.placement.at(from), from);
      for (const Square to : targets.moves | targets.attacks) {
        // The type matters to the reference, which recognizes en passant by ATTACK on an empty
        // square.
        const Move move{from, to, targets.attacks.test(to) ? BitboardType::ATTACK : BitboardType::MOVE};
        if (isLegalTheSlowWay(position.placement, move)) expected.push_back(move);
      }
    }
    ASSERT_EQ(sortedNames(legalMoves(position, color)), sortedNames(expected)) << "round " << round;
  }
}

}  // namespace
}  // namespace qelvar::rules
