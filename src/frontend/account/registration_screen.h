// The form that creates an account.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

// Joins the fields of the layout to the controls that fill them: typed inputs for four, pickers
// for four more, while the last name is read from its layout field directly. The layout fields are
// null until the constructor has built the view.
class RegistrationScreen : public Clip {
 public:
  explicit RegistrationScreen(FrontendModule& frontend);

  Clip* view = nullptr;
  TextField* status = nullptr;
  TextField* username = nullptr;
  TextField* password = nullptr;
  TextField* password_confirm = nullptr;
  TextField* email = nullptr;
  TextField* last_name = nullptr;
  TextField* day = nullptr;
  TextField* month = nullptr;
  TextField* year = nullptr;
  TextField* gender = nullptr;
  Clip* submit_button = nullptr;
  Clip* back_button = nullptr;

  // Set by the constructor, and null again once the user goes back to the login.
  TextInput* usernameMobileTextField = nullptr;
  TextInput* passwordMobileTextField = nullptr;
  TextInput* passwordConfirmMobileTextField = nullptr;
  TextInput* emailMobileTextField = nullptr;

  // Each remembers its selected index between openings.
  Picker dayPicker;
  Picker monthPicker;
  Picker yearPicker;
  Picker genderPicker;

 private:
  TextInput* addInput(TextField& place, int fontSize, int maxChars, bool masked);
  void wirePicker(TextField& field, Picker& picker);
  void showPicker(TextField& field, Picker& picker);
  void onSubmitButtonTap();
  void onSignupDataReceived(const HttpAnswer& answer, const Credentials& sent);
  void onBackButtonTap();

  FrontendModule& frontendModule_;
  // Reset before the screen is left, so that no picker stays open over the login.
  std::unique_ptr<Dialog> openPicker_;
};

}  // namespace qelvar
