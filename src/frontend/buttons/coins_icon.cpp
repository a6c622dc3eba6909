/*
 * Draws a pill that is measured again whenever its text changes, with the right end fixed at x =
 * 0.
 */
#include "frontend/buttons/coins_icon.h"

namespace qelvar {
namespace {

constexpr qreal kHeight = 32;
constexpr qreal kCoinSize = 24;
constexpr qreal kRightMargin = 12;

}  // namespace

CoinsIcon::CoinsIcon(qreal widestText)
    : widestText_(widestText),
      bg_(addBox(*this, "bg", {}, theme::kPanel, kHeight / 2)),
      coin_(addArt(*this, "coin", "coin", centredAt({}, kCoinSize, kCoinSize))) {
  bg_->setOutline(theme::kOutline, 1);
  coins = addText(*this, "coins", centredAt({}, 0, kHeight), {},
                  text::figures(16, Qt::AlignLeft, theme::kHighlight));
  coins->textChanged.connect(this, [this] { fit(); });
  fit();
}

void CoinsIcon::fit() {
  const qreal textWidth = std::min(coins->textWidth(), widestText_);
  // A text 40 wide gives 32 + 2 + 40 + 12 = 86, with the coin centred at -70 and the text from -52
  // to -12. Without text only the round end with the coin remains, 32 wide.
  const qreal width = kHeight + (textWidth > 0 ? 2 + textWidth + kRightMargin : 0);
  bg_->setRect({-width, -kHeight / 2, width, kHeight});
  coin_->setX(kHeight / 2 - width);
  coins->setX(-kRightMargin - textWidth);
  coins->setWidth(textWidth);
}

}  // namespace qelvar
