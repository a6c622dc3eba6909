#include "widgets/row_widgets.h"

namespace qelvar {

RequestButton::RequestButton(ButtonKind kind, const QString& icon, const QString& name)
    : Button(kSize, {}, kind, icon) {
  setName(name);
}

SocialButtonGroup::SocialButtonGroup() {
  Column rows({{}, kSize}, theme::kGap / 2);
  addText(*this, "caption", rows.next(kSize.height() - theme::kButtonHeight - theme::kGap),
          "Invite a friend to play", text::quiet(15, Qt::AlignHCenter));
  const QRectF buttons = rows.next(theme::kButtonHeight);
  const auto addWay = [&](int index, const QString& name, const QString& label, const QString& icon) {
    return addButton(*this, name, cellOf(buttons, index, 3), label, ButtonKind::PRIMARY, icon);
  };
  mc_copy_paste_button = addWay(0, "mc_copy_paste_button", "Copy Link", "link");
  mc_email_button = addWay(1, "mc_email_button", "E-mail", "mail");
  mc_contact_button = addWay(2, "mc_contact_button", "Contact", "sms");
}

GreenCheckmark::GreenCheckmark() {
  constexpr qreal kSize = 36;
  constexpr QPointF kCentre{-16, 23.5};
  setName("checkmark");
  add<Box>(centredAt(kCentre, kSize, kSize), theme::kConfirm, kSize / 2);
  addIcon(*this, "tick", "check", kCentre, 23, theme::kBackground);
}

}  // namespace qelvar
