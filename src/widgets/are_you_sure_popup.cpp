#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

constexpr QRectF kCard = centredAt({}, 368, 176);
constexpr Duration kFadeTime = 1s;

}  // namespace

AreYouSurePopup::AreYouSurePopup() : card_(add()) {
  mc_locklayer = addCard(*card_, "mc_locklayer", kCard);
  Column rows(inset(kCard, 3 * theme::kGap, 2 * theme::kGap));
  mc_title = addText(*card_, "mc_title", rows.next(80), "Are you sure?",
                     text::wrapped(text::strong(20, Qt::AlignHCenter)));
  const QRectF buttons = rows.next(theme::kButtonHeight);
  mc_no = addButton(*card_, "mc_no", cellOf(buttons, 0, 2, 2 * theme::kGap), "No", ButtonKind::DECLINE);
  mc_yes = addButton(*card_, "mc_yes", cellOf(buttons, 1, 2, 2 * theme::kGap), "Yes", ButtonKind::CONFIRM);
  mc_green_button_text = mc_yes->label;
  mc_red_button_text = mc_no->label;

  connect(this, &Clip::xChanged, this, &AreYouSurePopup::centreCard);
  connect(this, &Clip::yChanged, this, &AreYouSurePopup::centreCard);
}

void AreYouSurePopup::makeNotice(const QString& notice) {
  mc_title->setText(notice);
  mc_no->hide();
  mc_green_button_text->setText("OK");
  mc_yes->setPos(-mc_yes->bg->rect().width() / 2, mc_no->y() + theme::kGap / 2);
}

void AreYouSurePopup::fadeOut() {
  killTweens();
  tween(kFadeTime, {.alpha = 0});
  after(kFadeTime, &AreYouSurePopup::destroy);
}

void AreYouSurePopup::destroy() {
  if (!parentItem()) return;
  killTweens();
  remove();
}

void AreYouSurePopup::centreCard() {
  if (!isOnStage()) return;
  const Metrics look = metrics();
  QTransform centred = QTransform::fromTranslate(look.stage.width() / 2, look.stage.height() / 2);
  card_->setTransform(centred.scale(look.unit(), look.unit()) * sceneTransform().inverted());
}

}  // namespace qelvar
