/*
 * Lays out the card that explains the two new pieces, and the screen that plays a tutorial. The
 * player stacks a head, a square board and a dialog that takes the remaining height, then adds a
 * group for the chooser and, last, a cover with the tutorial's name. Texts such as the dialog's
 * and the cover's label start empty, to be filled by name. The sizes come from the current
 * metrics, so these must be set before either layout is built.
 */
#include "frontend/views/tutorial_views.h"

#include <numeric>

#include "chessgame_module/gameboard/match_layout.h"
#include "frontend/list_screen.h"
#include "frontend/tutorial/tutorial_board.h"
#include "frontend/views/decoration.h"

namespace qelvar {
namespace {

// The player leaves the header's top bar in view, since its menu icon is the way out.
constexpr qreal kPlayerTop = 54;

// The unit, an equals sign, the piece that it slides like, a plus sign and the knight.
void addPieceSum(Clip& page, const QRectF& row, PieceCode unit, Piece slider) {
  constexpr qreal kSquare = 72;
  constexpr qreal kPitch = 136;
  const QRectF middle(row.center().x() - kSquare / 2, row.top(), kSquare, kSquare);
  // `place` counts squares from the middle one: -1, 0, 1. It moves on before the sign is drawn, so
  // the unit is followed by "=" at 0 and the slider by "+" at 1; after the knight it is 2 and the
  // loop ends without a sign. The sign's field is the square moved by half a pitch, 68, which
  // centres it between two pieces.
  for (int place = -1; const Piece type : {unit.type, slider, Piece::KNIGHT}) {
    const QRectF square = middle.translated(place * kPitch, 0);
    const TextStyle style = type == unit.type ? text::strong(16, Qt::AlignHCenter, theme::kHighlight)
                                              : text::quiet(16, Qt::AlignHCenter);
    addPieceStrip(page, {}, square, {{unit.color, type}});
    addText(page, {}, {square.left() - 24, square.bottom() + 2, kSquare + 48, 24}, "The " + toQText(type),
            style);
    if (++place > 1) break;
    addText(page, {}, square.translated(kPitch / 2, 0), place == 0 ? "=" : "+",
            text::quiet(30, Qt::AlignHCenter));
  }
}

void addDialog(Clip& page, const QRectF& card) {
  addBox(page, "mc_dialog_bg", card, theme::kPanel)->setOutline(theme::kOutline, 1);
  const QRectF content = inset(card, 3 * theme::kGap, theme::kGap);
  const QRectF foot(content.left(), content.bottom() - 32, content.width(), 32);
  // The text stops 32 above the content's end, where the foot holds the hint, so a long line of
  // dialog has its own space.
  addText(page, "mc_dialog", content.adjusted(0, theme::kGap, 0, -foot.height()), {},
          text::wrapped(text::body(21, Qt::AlignHCenter)));

  // Hint and chevron share a group so that they show and hide as one. The chevron spans from 14
  // inside the right edge to 6 beyond it, and the hint ends at 18, which leaves 4 between them.
  Clip& arrow = *addGroup(page, "mc_dialog_arrow");
  addText(arrow, "hint", foot.adjusted(0, 0, -18, 0), "Tap to continue",
          text::strong(15, Qt::AlignRight, theme::kHighlight));
  addIcon(arrow, "icon", "chevron-right", {foot.right() - 4, foot.center().y()}, 20, theme::kHighlight);
}

void addCover(Clip& page, const QRectF& area) {
  Clip& cover = *addGroup(page, "mc_black_cover");
  addPanel(cover, "bg", area, theme::kBackground, 0);
  // The two rows end 40 above the centre, and the figures' baseline is 96 below it, so 136 is left
  // for the figures.
  Column rows({24, area.center().y() - 140, 432, 0}, 0);
  addText(cover, "mc_tutorial_header", rows.next(32), "TUTORIAL",
          text::strong(18, Qt::AlignHCenter, theme::kHighlight));
  addText(cover, "tutorial_label", rows.next(68), {}, text::strong(48, Qt::AlignHCenter));
  addLineUp(cover, area.center().y() + 96);
}

}  // namespace

void describeNewPieces(Clip& page) {
  // The list is taken as a title and three rows. Another row in the menu has to be counted here
  // too, or the card is no longer centred in the space below it.
  constexpr qreal kListEnd = Screen::kContentTop + BarRow::kTitleHeight + 3 * BarRow::kHeight;
  const QPointF centre(kPageWidth / 2, std::midpoint(kListEnd, metrics().page().bottom()));
  const QRectF card = centredAt(centre, BarRow::kBar.width(), 304);
  addPlate(page, "card", card);

  Column rows(inset(card, 2 * theme::kGap, 2 * theme::kGap), 2 * theme::kGap);
  addText(page, "title", rows.next(36), "Chess, with two new pieces", text::strong(20, Qt::AlignHCenter));
  addPieceSum(page, rows.next(100), {Color::WHITE, Piece::TANK}, Piece::ROOK);
  addPieceSum(page, rows.next(100), {Color::BLACK, Piece::JET}, Piece::BISHOP);
}

void describeTutorialScreen(Clip& screen, const QString& tutorialName) {
  const QRectF area = metrics().page().adjusted(0, kPlayerTop, 0, 0);
  Clip& page = *addPage(screen, Screen::kOnStage);
  addPanel(page, "bg", area, theme::kBackground, 0);

  Column rows(area, 0);
  const QRectF head = rows.next(perPlatform(56, 72));
  const QRectF board = rows.next(kPageWidth);
  addText(page, "title", head, tutorialName + " Tutorial", text::strong(22, Qt::AlignHCenter));
  // The dialog gets whatever the head and the board leave, so it is the part that shrinks on a
  // short page.
  addDialog(page, inset(QRectF(board.bottomLeft(), area.bottomRight()), theme::kGap, 1.5 * theme::kGap));
  // The board is told the player's area in its own coordinates. Its top is negative there, by the
  // height of the head: a head of 72 gives -72.
  addGroup(page, "mc_board", board.topLeft())
      ->replaceWith(new TutorialBoard(area.translated(-board.topLeft())));

  // A chooser lays itself out for the match screen; from here it lands on the middle of this board.
  const QPointF shift = (board.center() - boardCentreOnPage()) * metrics().unit();
  // This group hangs on the screen and not on the page, so its position is in stage units; that is
  // why the shift was multiplied by the unit. A distance of 10 on the page at a unit of 2 is 20
  // here.
  addGroup(screen, "mc_special_unit", kMatchScreenOrigin - Screen::kOnStage + shift);
  // The cover gets a second page, added after the chooser's group. On the first page it would lie
  // beneath that group.
  addCover(*addPage(screen, Screen::kOnStage), area);
}

}  // namespace qelvar
