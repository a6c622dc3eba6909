/*
 * Builds a card with a title and three tiles, and turns a press on a tile into a single choice.
 * The constructor lays out all three tiles dimmed and without a press handler. Offering a type
 * later finds its tile by name, brightens it, adds the picture and connects the press. One flag
 * shared by the tiles lets only the first press through, which ticks the box and runs the action
 * given with the offer.
 */
#include "chessgame_module/ui/chooser.h"

#include "chessgame_module/gameboard/match_layout.h"
#include "chessgame_module/gamepiece/piece_art.h"
#include "chessgame_module/sides.h"
#include "vo/json.h"

namespace qelvar {
namespace {

// Short enough to leave both sides' first two ranks in view.
constexpr QRectF kCard = centredAt({}, 416, 220);
constexpr QRectF kTitle(kCard.left(), kCard.top() + 8, kCard.width(), 44);
// The title ends at 52 below the card's top and the tiles start at 56, which leaves a gap of 4.
// The tiles share an area of 384 by 148.
constexpr QRectF kTiles = kCard.adjusted(16, 56, -16, -16);
constexpr int kTileCount = 3;

// From the middle of a tile's lower edge.
constexpr QPointF kPictureCentre{0, -96};
// The picture is 88 high and so spans -140 to -52; the box is 24 high and spans -38 to -14. The
// two don't meet.
constexpr QPointF kBoxCentre{-32, -26};

constexpr int kTickedFrame = 1;
constexpr int kEmptyFrame = 2;
constexpr qreal kDimmed = 0.25;

QString labelOf(std::optional<Piece> type) { return type ? toQText(*type) : "None"; }

// Both the creation of a tile and the later search for it use this name, so it has to come out the
// same each time. No piece gives "mc_checkbox_none".
QString checkBoxNameOf(std::optional<Piece> type) { return "mc_checkbox_" + labelOf(type).toLower(); }

void addBoxFrames(Clip& checkbox) {
  constexpr QRectF kBox = centredAt(kBoxCentre, 24, 24);
  // The order of adding decides the frame numbers: ticked is 1 and empty is 2, as the constants
  // above expect.
  Clip* ticked = checkbox.addFrame();
  ticked->add<Box>(kBox, theme::kConfirm, 6);
  addIcon(*ticked, "tick", "check", kBoxCentre, 18, theme::kBackground);
  checkbox.addFrame()->add<Box>(kBox, theme::kPanel, 6)->setOutline(theme::kQuietText, 2);
  checkbox.gotoFrame(kEmptyFrame);
}

}  // namespace

Chooser::Chooser(qreal y, const QString& title, Color color, KitType kit, std::optional<Piece> third)
    : color_(color), kit_(kit) {
  setPos(perPlatform(31, 151), y);
  card_ = addGroup(*addPage(*this, kMatchScreenOrigin + pos()), "card", boardCentreOnPage());
  addCard(*card_, "mc_bg", kCard);
  addText(*card_, "title", kTitle, title, text::strong(20, Qt::AlignHCenter));
  addCheckBox(Piece::JET, cellOf(kTiles, 0, kTileCount));
  addCheckBox(Piece::TANK, cellOf(kTiles, 1, kTileCount));
  addCheckBox(third, cellOf(kTiles, 2, kTileCount));
}

// The type must be one of the three that the constructor made a tile for, as the result of the
// search is used unchecked.
void Chooser::offer(std::optional<Piece> type, Action choose) {
  Clip& checkbox = *card_->find(checkBoxNameOf(type));
  checkbox.setOpacity(1);
  addPicture(checkbox, type);
  checkbox.onPress(this, [this, &checkbox, choose = std::move(choose)] {
    // The flag is set by the first press on any tile. Later presses end here, so a second choice
    // can't be made while the first still waits to take effect.
    if (std::exchange(taken_, true)) return;
    checkbox.gotoFrame(kTickedFrame);
    choose();
  });
}

// The whole tile is the box's to take presses on.
void Chooser::addCheckBox(std::optional<Piece> type, const QRectF& cell) {
  // The group's origin is the middle of the cell's lower edge, and the cell is shifted to match. A
  // cell 100 wide and 148 high then runs from -50 to 50 and from -148 to 0.
  const QPointF foot(cell.center().x(), cell.bottom());
  Clip& checkbox = *addGroup(*card_, checkBoxNameOf(type), foot);
  addBox(checkbox, "tile", cell.translated(-foot), theme::kRaised);
  addText(checkbox, "label", {kBoxCentre + QPointF(20, -12), QSizeF(68, 24)}, labelOf(type),
          text::strong(17));
  addBoxFrames(checkbox);
  checkbox.setOpacity(kDimmed);
}

void Chooser::addPicture(Clip& checkbox, std::optional<Piece> type) const {
  addBox(checkbox, "square", centredAt(kPictureCentre, 106, 88), theme::kLightSquare, 6);
  if (!type) {
    addIcon(checkbox, "art", "close", kPictureCentre, 40, theme::kOutline);
    return;
  }
  auto* art = checkbox.add<PieceArt>(PieceCode{color_, *type}, kit_);
  // The type is spelled out because the two literals differ in length and so in array type, from
  // which no common T could be deduced.
  art->setName("mc_" + labelOf(type).toLower() + ofSide<QString>(color_, "_red", "_blue"));
  art->setPos(kPictureCentre);
  art->setScale(1.4);
}

}  // namespace qelvar
