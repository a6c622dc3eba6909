// The password prompt that a build can put before the start screen.

#include "frontend/frontend_module.h"
#include "runtime/text_input.h"

namespace qelvar {
namespace {

void setMasked(TextInput& input, bool masked) {
  InputStyle style = input.style();
  if (std::exchange(style.masked, masked) == masked) return;  // a new style sends the cursor to the end
  input.setStyle(style);
}

}  // namespace

void FrontendModule::showPasswordPrompt() {
  password_input->show();
  password_submit_button->show();
  password_submit_button->onPress(this, [this] { onPasswordSubmit(); });
  password_text->returnPressed.connect(this, [this] { onPasswordSubmit(); });
  password_text->textChanged.connect(this, [this] { setMasked(*password_text, true); });
  password_text->assignFocus();
}

void FrontendModule::hidePasswordPrompt() {
  password_input->hide();
  password_submit_button->hide();
  password_submit_button->offPress(this);
  password_text->returnPressed.disconnect(this);
}

void FrontendModule::onPasswordSubmit() {
  if (password_text->text() == build.accessLockPassword) {
    hidePasswordPrompt();
    showStartScreen();
  } else {
    password_text->setText("Incorrect");
    setMasked(*password_text, false);
    password_text->selectAll();
  }
}

}  // namespace qelvar
