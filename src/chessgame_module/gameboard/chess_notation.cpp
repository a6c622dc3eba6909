/*
 * Shows the moves of a match as a scrolling list of numbered rows, with a half for each side. Each
 * action goes into moves_, which decides what the text and figurines are, and showChanges() then
 * brings the rows on display into line with it. Only the last row shown is redrawn, because moves_
 * alters no earlier one. currentNotationRow_ points to that row and must be set whenever the list
 * has rows.
 */
#include "chessgame_module/gameboard/chess_notation.h"

#include <QPainter>

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/side_colors.h"
#include "renderers/list_item_renderers.h"

namespace qelvar {
namespace {

// With its margins of 5 and 3 on every side, the frame comes to 227 by 68, which is as high as the
// layout's row of controls.
constexpr QRectF kList{5, 3, 217, 62};
constexpr QColor kListColor{0x18, 0x18, 0x18};
constexpr qreal kRowHeight = 24;
constexpr QSizeF kHalfSize{87, 22};
constexpr qreal kFigurineScale = 0.27;

// Comes without a parent, so the caller has to add it to a clip.
Clip* getFigurine(PieceCode piece) {
  auto* figurine = new PieceArt(piece);
  figurine->setScale(kFigurineScale);
  return figurine;
}

// The pieces are drawn for the board, so each stands on a little square of it.
void addFigurines(Clip& half, const QString& name, qreal x, const std::vector<PieceCode>& pieces) {
  if (pieces.empty()) return;
  Clip* holder = addGroup(half, name, {x, kHalfSize.height() / 2});
  holder->add<Box>(centredAt({}, 18, 18), theme::kLightSquare, 4);
  for (const PieceCode piece : pieces) holder->addChild(getFigurine(piece));
}

// Lies over the list, and lets the rows fade into its ground at each edge beyond which there are more.
class EdgeFade : public Clip {
 public:
  // Holds a reference to the list, which must outlive it, and copies the list's place once.
  explicit EdgeFade(const TouchList& list) : list_(list) {
    setRect(list.rect());
    setPos(list.pos());
    enablePainting();
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {
    const qreal above = list_.scrollOffset();
    // What lies hidden under the bottom edge. Three rows take 72, so in a list 62 high 10 are
    // hidden in all; two rows give -14 and no fade.
    const qreal below = std::ssize(list_.rows()) * kRowHeight - rect().height() - above;
    // The fade grows at twice the scroll, so it does not jump in: 3 hidden gives a depth of 6, and
    // from 7 on it is the full 14.
    if (above > 0) fade(*painter, rect().top(), std::min(2 * above, kDepth));
    if (below > 0) fade(*painter, rect().bottom(), -std::min(2 * below, kDepth));
  }

 private:
  // What shows of a third row, beside two whole ones.
  static constexpr qreal kDepth = kList.height() - 2 * kRowHeight;

  void fade(QPainter& painter, qreal edge, qreal depth) const {
    const auto ground = [](int alpha) {
      return QColor(kListColor.red(), kListColor.green(), kListColor.blue(), alpha);
    };
    QLinearGradient gradient(0, edge, 0, edge + depth);
    gradient.setStops({{0, ground(255)}, {0.15, ground(255)}, {0.6, ground(170)}, {1, ground(0)}});
    // At the bottom edge the depth is negative, so the gradient runs upwards. The rectangle then
    // has a negative height, which normalized() turns round.
    painter.fillRect(QRectF(0, edge, rect().width(), depth).normalized(), gradient);
  }

  const TouchList& list_;
};

}  // namespace

class ChessNotationRow : public Clip {
 public:
  // Clears the row and draws it anew, so it can be called again whenever the row's data changes.
  // The number counts from 1.
  void showRow(size_t number, const NotationRow& row) {
    removeChildren();
    addText(*this, "turnNumber", {0, 0, 30, kRowHeight}, QString::number(number) + '.',
            text::quiet(14, Qt::AlignRight));
    // Red is White's half and blue is Black's. Each is 87 wide, so they cover 32 to 119 and 121 to
    // 208.
    addHalf("red", 32, shadeOf(Color::WHITE), row.red, row.style);
    addHalf("blue", 121, shadeOf(Color::BLACK), row.blue, row.style);
  }

 private:
  void addHalf(const QString& name, qreal x, const QColor& fill, const NotationHalf& half,
               NotationType style) {
    // A side that has not moved in this row gets no plate.
    if (!half.written) return;
    Clip& plate = *addBox(*this, name, {QPointF(x, 1), kHalfSize}, fill, 5);
    const bool isLong = style == NotationType::LONG;
    // The short style starts its text at 23 to clear the figurine, whose little square covers 2 to
    // 20. The long style has letters instead and starts at 10.
    addText(plate, "notation_text", {isLong ? 10.0 : 23.0, 0, 63, kHalfSize.height()}, half.text,
            text::body(14));
    if (!isLong) addFigurines(plate, "iconBG", 11, half.figurines);
    if (half.unit) addFigurines(plate, "icon2BG", kHalfSize.width() - 11, {*half.unit});
  }
};

ChessNotation::ChessNotation(ChessGameModule& match) : chessBoardModule(match) {
  addBox(*this, "frame", inset(kList, -kList.x(), -kList.y()), kListColor)->setOutline(theme::kRaised, 1);
  list_ = add<TouchList>(kList.size(), kListColor);
  list_->setPos(kList.topLeft());
  // Added after the list so that it is drawn over the rows.
  add<EdgeFade>(*list_);
  emptyHint_ = addText(*this, "empty_hint", kList, "No moves yet", text::quiet(14, Qt::AlignHCenter));
}

void ChessNotation::addNotation(const TurnHistoryActionVO& actionObj) {
  const auto side = write(actionObj);
  // Nothing was written when the action only follows up a capture, so there is nothing to mark or
  // redraw.
  if (!side) return;
  // A win is tested first, so a mating move gets "#" alone and not "+" as well.
  if (chessBoardModule.wins(*side) != 0) {
    moves_.mark(*side, "#");
  } else if (chessBoardModule.game.kingInCheck(opposite(*side))) {
    moves_.mark(*side, "+");
  }
  showChanges();
}

void ChessNotation::addMark(Color color, const QString& sign) {
  // In an online match the signs come from addNotation() alone.
  if (chessBoardModule.isOnline()) return;
  moves_.mark(color, sign);
  showChanges();
}

// The row pointer is cleared along with the list, as its row has just been removed.
void ChessNotation::emptyAllNotation() {
  moves_ = {};
  list_->removeListItems(false);
  currentNotationRow_ = nullptr;
}

void ChessNotation::rebuild(const TurnHistory& history) {
  emptyAllNotation();
  for (const auto& turn : history) {
    // Replays the actions in order through the same path as live ones, and leaves the drawing to a
    // single pass at the end.
    for (const TurnHistoryActionVO& action : turn) write(action);
  }
  showChanges();
}

std::optional<Color> ChessNotation::write(const TurnHistoryActionVO& action) {
  return moves_.add(action, chessBoardModule.settings().SETTINGS_NOTATION_TYPE);
}

// Redraws the last row on display, and adds those that have come since.
void ChessNotation::showChanges() {
  size_t shown = list_->rows().size();
  // The last row may have gained Black's half or a sign. With 3 rows shown and 4 in moves_, row 3
  // is redrawn here and row 4 is added below.
  if (shown > 0) currentNotationRow_->showRow(shown, rows()[shown - 1]);
  for (; shown < rows().size(); ++shown) {
    auto* item = new QCSlimMenuListItemRenderer;
    item->setItemHeight(kRowHeight);
    currentNotationRow_ = item->add<ChessNotationRow>();
    currentNotationRow_->showRow(shown + 1, rows()[shown]);
    list_->addListItem(item);
  }
  list_->scrollToEnd();
  emptyHint_->setVisible(rows().empty());
}

}  // namespace qelvar
