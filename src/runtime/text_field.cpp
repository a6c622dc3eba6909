/*
 * Measures and paints plain text in one of three ways: wrapped, with digits in cells of equal
 * width, or line by line with an ellipsis where a line is too wide. Wrapping takes precedence, and
 * tabular text that does not fit falls back to the ellipsis. The elided text is kept with the
 * width that it was made for: a new text or style clears it, and painting notices a new width.
 */
#include "runtime/text_field.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qelvar {
namespace {

// More than any field has room for; measuring a very long text from outside would stall a frame.
constexpr qsizetype kLongestDrawnText = 1000;
// Keeps a field that is exactly as wide as its text from being elided over a rounding error.
constexpr qreal kRoundingSlack = 0.5;

qreal tabularAdvance(const QFontMetricsF& metrics, QChar character) {
  return metrics.horizontalAdvance(character.isDigit() ? QChar('0') : character);
}

}  // namespace

QFont appFont(int size, QFont::Weight weight) {
  QFont font(QStringLiteral("Inter"));
  font.setPixelSize(size);
  font.setWeight(weight);
  font.setHintingPreference(QFont::PreferNoHinting);  // so that widths hold at every window size
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

TextField::TextField(const QRectF& rect, QString text, const TextStyle& style) : text_(std::move(text)) {
  setRect(rect);
  setStyle(style);
  enablePainting();
}

void TextField::setText(const QString& text) {
  // This also ends the recursion when a textChanged handler sets the same text again.
  if (text == text_) return;
  text_ = text;
  shown_.reset();
  update();
  textChanged();
}

void TextField::setStyle(const TextStyle& style) {
  style_ = style;
  // Without a vertical flag Qt would put the text at the top.
  if (!(style_.align & Qt::AlignVertical_Mask)) style_.align |= Qt::AlignVCenter;
  font_ = appFont(style.size, style.weight);
  shown_.reset();
  update();
}

void TextField::setColor(const QColor& color) {
  style_.color = color;
  update();
}

void TextField::setWidth(qreal width) { setRect({rect().topLeft(), QSizeF(width, rect().height())}); }

// Tabular text is summed as a single line; otherwise the widest line counts. With a zero 10 wide
// and a one 6 wide, a tabular "11" measures 20, not 12.
qreal TextField::textWidth() const {
  const QFontMetricsF metrics(font_);
  const QString text = text_.left(kLongestDrawnText);
  qreal width = 0;
  if (style_.tabular) {
    for (const QChar character : text) width += tabularAdvance(metrics, character);
  } else {
    for (const QString& line : text.split('\n')) width = std::max(width, metrics.horizontalAdvance(line));
  }
  return width;
}

qreal TextField::textHeight() const {
  return QFontMetricsF(font_).boundingRect(rect(), textFlags(), text_.left(kLongestDrawnText)).height();
}

bool TextField::isCut() const {
  // Empty text is not cut, even in a field lower than one line of the font.
  if (text_.isEmpty()) return false;
  return textHeight() > rect().height() + 1 ||
         (!style_.wraps && textWidth() > rect().width() + kRoundingSlack);
}

int TextField::textFlags() const {
  // Forced, so that a name in a right-to-left script does not turn the row around.
  const int flags = style_.align.toInt() | Qt::TextForceLeftToRight;
  return style_.wraps ? flags | Qt::TextWordWrap : flags;
}

QString TextField::elidedText() const {
  const QFontMetricsF metrics(font_);
  const qreal room = rect().width() + kRoundingSlack;
  QStringList lines = text_.left(kLongestDrawnText).split('\n');
  // Qt elides a string as one line, so the lines are shortened one by one and joined again.
  for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
  return lines.join('\n');
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  if (text_.isEmpty()) return;
  painter->setFont(font_);
  painter->setPen(tinted(style_.color));
  if (style_.wraps) {
    QTextOption option(style_.align);
    // A word wider than the field is broken inside, so that it does not stick out at the side.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    painter->drawText(rect(), text_.left(kLongestDrawnText), option);
  } else if (style_.tabular && textWidth() <= rect().width()) {
    paintTabular(*painter);
  } else {
    if (!shown_ || shown_->first != rect().width()) shown_.emplace(rect().width(), elidedText());
    painter->drawText(rect(), textFlags(), shown_->second);
  }
}

// Qt 6.4 cannot switch on a font's own tabular figures, so each digit is centred in the width of a zero.
void TextField::paintTabular(QPainter& painter) const {
  const QFontMetricsF metrics(font_);
  // Not negative here, since paint takes this path only when the text fits. Left-aligned text
  // leaves it all on the right.
  const qreal spare = rect().width() - textWidth();
  qreal x = rect().left();
  if (style_.align & Qt::AlignHCenter) x += spare / 2;
  if (style_.align & Qt::AlignRight) x += spare;
  // Drawing at a point takes the baseline. With ascent 12 and descent 4 it lies 4 below the
  // centre, so the line reaches 8 up and 8 down from there.
  const qreal baseline = rect().center().y() + (metrics.ascent() - metrics.descent()) / 2;
  for (const QChar character : text_) {
    const qreal cell = tabularAdvance(metrics, character);
    // A digit 6 wide in a cell of 10 starts 2 further in; for other characters the cell is their
    // own advance and the shift is zero.
    painter.drawText(QPointF(x + (cell - metrics.horizontalAdvance(character)) / 2, baseline), character);
    x += cell;
  }
}

}  // namespace qelvar
