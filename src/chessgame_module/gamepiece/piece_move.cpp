// Carrying a move out: the capture, the castling rook, the landing, and the hand-over.

#include <cmath>

#include "chessgame_module/chess_game_module.h"
#include "rules/geometry.h"

namespace qelvar {
namespace {

constexpr Duration kGlideTime = 500ms;
constexpr Duration kScaleTime = 250ms;
constexpr Duration kThrowTime = 2s;
// Shorter than the 500 ms glide, so the shake starts while the piece is still arriving.
constexpr Duration kSlamAfterGlide = 350ms;
constexpr Duration kSlamAfterSetDown = 50ms;
constexpr Duration kLatestBounce = 150ms;

struct Slam {
  int strength;
  qreal range;  // in squares
  const char* sound;
};

// The range is exclusive: 1.5 and 2 both reach the eight neighbours, at most about 1.41 away,
// while 3.5 also takes in a piece three squares off in a line.
constexpr Slam slamOf(Piece type) {
  if (type == Piece::PAWN) return {1, 1.5, "thud_soft"};
  if (type == Piece::QUEEN || isSpecialUnit(type)) return {3, 3.5, "thud_big"};
  return {2, 2, "thud_mid"};
}

}  // namespace

void PieceBase::movePiece(Square target, Landing landing, Mover mover) {
  const Square origin = boardPosArray;
  chessGameModule.deactivateAllPieces();
  chessGameModule.hideAllMoveSquares();

  // The capture comes before the piece's own relocation: captureOn reads the attacker's old row
  // and looks for a piece still on the target. The history thus holds the capture before the move.
  if (attackBitboard.test(target)) captureOn(target, landing, mover);
  const bool castled = castleTo(target);
  relocate(target);
  chessGameModule.game.lastBoardMoveArr = LastMove{origin, target, COLOR};

  animateLanding(landing);
  handOver(origin, castled, mover);
  chessGameModule.performCheckValidation(COLOR);
}

void PieceBase::captureOn(Square target, Landing landing, Mover mover) {
  // An attackable square without a piece is the en passant square. A pawn on row 3 that takes
  // towards row 2, column 5 then removes the piece on row 3, column 5.
  const bool isEnPassant = !chessGameModule.pieceAt(target);
  const Square victim = isEnPassant ? Square{boardPosArray.row, target.col} : target;
  // A gliding attacker arrives after 500 ms, so the victim waits that long; a dropped one is there
  // at once.
  const Duration delay = landing == Landing::GLIDE ? kGlideTime : 0ms;
  if (chessGameModule.isOffline() || mover == Mover::CPU) chessGameModule.vibrateAfter(delay);
  chessGameModule.removePieceFromBoardAt(victim, delay, this);
}

// Moves the rook, if this is a castling.
bool PieceBase::castleTo(Square target) {
  const auto castling = std::ranges::find(castlingArr, target, &CastlingRecord::PosArr);
  if (castling == castlingArr.end()) return false;
  PieceBase& rook = *chessGameModule.pieceWithId(castling->RookID);
  rook.relocate(castling->RockPosArr);
  // The rook's next move is then no first move to handOver, so it brings no offer of a unit.
  rook.made_first_move = true;
  rook.tween(kGlideTime, {.pos = highlightAt(rook.boardPosArray).pos()});
  return true;
}

void PieceBase::relocate(Square target) {
  // History and placement need the old square, so boardPosArray changes last.
  chessGameModule.addToTurnHistory(TurnHistoryActionVO::move(Id, code(), boardPosArray, target));
  chessGameModule.session.BITBOARD_FULL_PIECE_PLACEMENT.relocate(boardPosArray, target);
  boardPosArray = target;
}

void PieceBase::animateLanding(Landing landing) {
  const QPointF destination = highlightAt(boardPosArray).pos();
  const bool glides = landing == Landing::GLIDE;
  raise();
  if (glides) {
    tween(kGlideTime, {.pos = destination});
    tween(kScaleTime, {.scale = liftedScale()});
  } else {
    setPos(destination);
  }
  // Growing and shrinking take 250 ms apiece and fill the 500 ms glide; a dropped piece only
  // shrinks from its dragged size.
  tween(kScaleTime, {.scale = restingScale(), .delay = glides ? kScaleTime : 0ms});

  if (!chessGameModule.settings().SETTINGS_ANIM) return;
  // The square is copied, so the shake stays centred where the piece landed even if it has moved
  // on.
  after(glides ? kSlamAfterGlide : kSlamAfterSetDown, [this, square = boardPosArray] { slamGround(square); });
}

// A king that castles keeps its first move, and with it the offer of a unit, for later.
void PieceBase::handOver(Square origin, bool castled, Mover mover) {
  ChessGameModule& match = chessGameModule;
  if (!made_first_move && !castled) {
    made_first_move = true;
    // The step keeps copies of the colour and the square, so it does not read the piece again.
    match.scheduleStep(kHandOff, [&match, color = COLOR, origin, mover] {
      match.showSpecialUnitsAvailable(color, origin, mover);
    });
  } else if (pieceType == Piece::PAWN && boardPosArray.row == rules::rowFromHome(opposite(COLOR), 0)) {
    match.scheduleStep(kHandOff, [&match, color = COLOR, square = boardPosArray, mover] {
      match.showPawnPromotion(color, square, mover);
    });
  } else {
    match.scheduleTurnChange();
  }
}

void PieceBase::throwPieceFromBoard(Duration delay, const PieceBase* attacker) {
  chessGameModule.addToTurnHistory(
      attacker
          ? TurnHistoryActionVO::capture(Id, code(), boardPosArray, attacker->code(), attacker->boardPosArray)
          : TurnHistoryActionVO::promotion(Id, code(), boardPosArray));
  showAt(boardPosArray);
  chessGameModule.session.BITBOARD_FULL_PIECE_PLACEMENT.set(boardPosArray, std::nullopt);
  // The game is rid of the piece from here on, though its picture still has to fly; slamGround
  // passes it over.
  boardPosArray = kOffBoard;
  after(delay, [this] { chessGameModule.playSound("wood_fall"); });
  tween(kThrowTime, {.x = x() + kThrowDistance,
                     .rotation = kThrowRotation,
                     .alpha = 0,
                     .delay = delay,
                     .onComplete = [this] { destroyPiece(); }});
}

void PieceBase::destroyPiece() {
  // The object is hidden and not deleted, so takeState can bring it back.
  hide();
  moveBitboard = attackBitboard = {};
}

void PieceBase::slamGround(Square origin) {
  const Slam slam = slamOf(pieceType);
  chessGameModule.playSound(slam.sound);
  for (PieceBase* piece : chessGameModule.fullPieceList) {
    const Square square = piece->boardPosArray;
    const qreal distance = std::hypot(square.row - origin.row, square.col - origin.col);
    if (piece == this || !square.onBoard() || distance >= slam.range) continue;
    piece->after(chessGameModule.randomDelay(kLatestBounce), [=] { piece->bounce(slam.strength); });
  }
}

void PieceBase::bounce(int bounceStrength) {
  constexpr qreal kGrowth = 0.1;
  constexpr qreal kRise = 3.5;
  // The piece may have been captured during its random delay.
  if (!isOnBoard()) return;
  const qreal ground = highlightAt(boardPosArray).y();
  tween(kScaleTime, {.y = ground - kRise * bounceStrength, .scale = 1 + kGrowth * bounceStrength});
  tween(kScaleTime, {.y = ground, .scale = restingScale(), .delay = kScaleTime});
}

}  // namespace qelvar
