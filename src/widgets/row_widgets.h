// The small widgets that screens put into list rows. Each is drawn at the Android look's size.
#pragma once

#include "runtime/touch_list.h"
#include "util/kit.h"

namespace qelvar {

// A request row's button; `user_id` is the id that its answer sends.
class RequestButton : public Button {
 public:
  static constexpr QSizeF kSize{48, 36};

  int user_id = 0;

 protected:
  RequestButton(ButtonKind kind, const QString& icon, const QString& name);
};

struct UIAcceptButton : RequestButton {
  UIAcceptButton() : RequestButton(ButtonKind::CONFIRM, "check", "accept_button") {}
};

struct UIDeclineButton : RequestButton {
  UIDeclineButton() : RequestButton(ButtonKind::DECLINE, "close", "decline_button") {}

  // The row that carries the button.
  QPointer<ListRow> item;
};

// The friends screen's invite strip.
struct SocialButtonGroup : Clip {
  static constexpr QSizeF kSize{464, 84};

  SocialButtonGroup();

  Clip* mc_copy_paste_button;
  Clip* mc_email_button;
  Clip* mc_contact_button;
};

// Drawn in a long bar's units, to hang from just below the top of the bar's right-hand text.
struct GreenCheckmark : Clip {
  GreenCheckmark();
};

}  // namespace qelvar
