/*
 * Centres a card on a dimmed page and lays both over the app.
 */
#include "platform/desktop/modal.h"

namespace qelvar {

Modal::Modal(Stage& stage, QSizeF cardSize) {
  const QRectF page = metrics().page();
  const QRectF card = centredAt(page.center(), cardSize.width(), cardSize.height());
  content_ = inset(card, 2 * theme::kGap, 2 * theme::kGap);

  setScale(metrics().unit());
  addPanel(*this, "scrim", page, theme::kScrim, 0);
  addCard(*this, "card", card);
  stage.overlay().addChild(this);
  // With one modal over another, Escape cancels just the one on top.
  stage.escapePressed.connect(this, [this](const Clip* topmost) {
    if (topmost == this) cancel();
  });
}

}  // namespace qelvar
