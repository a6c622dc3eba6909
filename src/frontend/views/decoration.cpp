/*
 * Builds the ornaments and small display parts that the layouts share. The functions keep no
 * state: each adds its pieces to the parent it is given and returns the item that the caller may
 * go on to fill, move or switch. Larger parts are made from smaller ones, and most sizes follow
 * from the rectangle or size passed in.
 */
#include "frontend/views/decoration.h"

#include "chessgame_module/gamepiece/piece_art.h"

namespace qelvar {
namespace {

constexpr qreal kMiddle = kPageWidth / 2;

}  // namespace

Box* addPlate(Clip& parent, const QString& name, const QRectF& rect) {
  Box* plate = addPanel(parent, name, rect);
  plate->setOutline(theme::kRaised, 1.5);
  return plate;
}

Art* addWordmark(Clip& parent, QPointF centre, qreal width) {
  // The width sets the height through this ratio: a wordmark 360 wide is about 40 high.
  constexpr qreal kAspect = 467.0 / 52;
  return addArt(parent, "wordmark", "wordmark", centredAt(centre, width, width / kAspect));
}

Clip* addBrand(Clip& page, const QString& name, qreal top, qreal logoSize) {
  Clip* brand = addGroup(page, name);
  addArt(*brand, "logo", "logo", {kMiddle - logoSize / 2, top, logoSize, logoSize});
  // The wordmark grows with the logo up to 360: a logo of 128 gives 307.2, while 176 would give
  // 422.4 and is held at 360. Its centre lies 0.3 of the logo's size below the logo.
  addWordmark(*brand, {kMiddle, top + 1.3 * logoSize}, std::min(2.4 * logoSize, 360.0));
  return brand;
}

Clip* addLineUp(Clip& page, qreal baseline) {
  struct Figure {
    const char* piece;
    qreal fromMiddle;
    qreal size;
  };
  // The figures run from the outermost inwards, and neighbours overlap a little: the jet covers 82
  // to 158 from the middle, and the tank begins at 154.
  constexpr Figure kFigures[] = {{"tank-near", 188, 68}, {"jet-near", 120, 76}, {"king", 46, 96}};

  Clip* lineUp = addGroup(page, "line_up", {kMiddle, baseline});
  for (const auto& [piece, fromMiddle, size] : kFigures) {
    for (const auto& [side, direction] : {std::pair{"white", -1}, std::pair{"black", 1}}) {
      // Raising each centre by half its size puts every figure's foot on the group's origin,
      // whatever its height.
      addArt(*lineUp, {}, QStringLiteral("pieces/%1-%2").arg(side, piece),
             centredAt({direction * fromMiddle, -size / 2}, size, size));
    }
  }
  return lineUp;
}

Clip* addPieceStrip(Clip& parent, const QString& name, const QRectF& rect,
                    const std::vector<PieceCode>& pieces, KitType kit) {
  constexpr qreal kSquareGap = 2;
  constexpr qreal kSquareRadius = 7;
  Clip* strip = addGroup(parent, name);
  for (int place = 0; const PieceCode piece : pieces) {
    const QRectF square = cellOf(rect, place, static_cast<int>(pieces.size()), kSquareGap);
    // The counter moves on here, after cellOf has used it, so the first square is light. An empty
    // list never gets this far and gives an empty strip.
    addBox(*strip, {}, square, place++ % 2 == 0 ? theme::kLightSquare : theme::kDarkSquare, kSquareRadius);
    auto* art = strip->add<PieceArt>(piece, kit);
    art->setPos(square.center());
    // The piece takes 92% of the square's height, which leaves a margin of 4% above and below.
    art->setScale(0.92 * square.height() / PieceArt::kSize);
  }
  return strip;
}

TextField* addFigureTile(Clip& parent, const QString& name, const QRectF& rect, const QString& caption) {
  addBox(parent, name + "_bg", rect, theme::kRaised);
  addText(parent, name + "_caption", rect.adjusted(0, 42, 0, -8), caption, text::quiet(14, Qt::AlignHCenter));
  // The value starts empty, and this field is returned so that the caller can fill it.
  return addText(parent, name, rect.adjusted(4, 8, -4, -28), {}, text::figures(24, Qt::AlignHCenter));
}

Clip* addModeToggle(Clip& parent, const QString& name, const QRectF& rect, const OnlineMode& mode) {
  // The group already stands at the rectangle's corner, so the tile starts at zero; using the
  // rectangle itself would count the offset twice.
  const QRectF tile({}, rect.size());
  const qreal middle = tile.center().y();
  Clip* toggle = addGroup(parent, name, rect.topLeft());
  // The order fixes the frames: the plain look comes first and the chosen one second.
  for (const bool chosen : {false, true}) {
    Clip& frame = *toggle->addFrame();
    Box* face = addBox(frame, "face", tile, theme::kRaised);
    if (chosen) face->setOutline(theme::kHighlight, 2);
    addIcon(frame, "icon", mode.icon, {tile.center().x(), middle - 24}, 32,
            chosen ? theme::kHighlight : theme::kQuietText);
    addText(frame, "label", {0, middle - 2, tile.width(), 24}, mode.label,
            text::strong(18, Qt::AlignHCenter));
    addText(frame, "clock", {0, middle + 22, tile.width(), 20}, mode.clock,
            text::quiet(14, Qt::AlignHCenter));
  }
  return toggle;
}

}  // namespace qelvar
