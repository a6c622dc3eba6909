/*
 * Builds the sign-up form, compares the two password entries and posts the form to signup.php. The
 * constructor lays out the placeholder fields, covers four of them with typed inputs and wires
 * four others to pickers. Submitting copies the name and password, and that copy comes back with
 * the answer. A created account is saved as the stored credentials and leads back to the login
 * screen, while a known refusal becomes the status text and leaves the form open.
 */
#include "frontend/account/registration_screen.h"

#include "frontend/views/views.h"
#include "runtime/text_input.h"

namespace qelvar {
namespace {

constexpr auto kPasswordMismatch = "Password does not match.";

// By the server's answer.
constexpr std::pair<const char*, const char*> kRefusals[] = {
    {"emailexists", "Email already exists."},
    {"PasswordNoMatch", kPasswordMismatch},
    {"NoUsername", "Please enter a Username"},
    {"accountexists", "Username is already registered. Choose Another."},
};

Picker numberPicker(const QString& title, int first, int last, int selected) {
  // The picker counts from 0, so the chosen value is turned into an index: 2000 in a list from
  // 1900 becomes 100. The chosen value must lie between first and last.
  Picker picker{.title = title, .selected = selected - first};
  for (int value = first; value <= last; ++value) picker.values << QString::number(value);
  return picker;
}

}  // namespace

RegistrationScreen::RegistrationScreen(FrontendModule& frontend)
    : dayPicker(numberPicker("Select Day of the Month", 1, 31, 1)),
      monthPicker(numberPicker("Select Month", 1, 12, 1)),
      yearPicker(numberPicker("Select Year", 1900, 2005, 2000)),
      genderPicker{"Select Gender", {"Male", "Female"}, 1},
      frontendModule_(frontend) {
  // The layout has to come first, because the inputs and pickers below are attached to the fields
  // it puts into these slots.
  view = buildLayout<RegistrationScreenAndroidView, RegistrationScreeniOSView>(
      *this, QELVAR_SLOTS(status, username, password, password_confirm, email, last_name, day, month, year,
                          gender, submit_button, back_button));

  usernameMobileTextField = addInput(*username, 26, 15, false);
  passwordMobileTextField = addInput(*password, 26, 15, true);
  passwordConfirmMobileTextField = addInput(*password_confirm, 26, 15, true);
  emailMobileTextField = addInput(*email, 14, 30, false);
  usernameMobileTextField->assignFocus();

  wirePicker(*day, dayPicker);
  wirePicker(*month, monthPicker);
  wirePicker(*year, yearPicker);
  wirePicker(*gender, genderPicker);
  submit_button->onPress(this, [this] { onSubmitButtonTap(); });
  back_button->onPress(this, [this] { onBackButtonTap(); });
}

TextInput* RegistrationScreen::addInput(TextField& place, int fontSize, int maxChars, bool masked) {
  // The input is a child of this screen and not of the layout, so the placeholder's rectangle is
  // mapped into this screen's coordinates.
  auto* input = add<TextInput>(mapRectFromItem(&place, place.rect()), InputStyle{fontSize, maxChars, masked});
  input->setName(place.name());
  // The return key submits the whole form from whichever input has the focus.
  input->returnPressed.connect(this, [this] { onSubmitButtonTap(); });
  place.hide();
  return input;
}

void RegistrationScreen::wirePicker(TextField& field, Picker& picker) {
  // Both references are kept for later taps, so the field and the picker must live as long as this
  // screen, as its own members do.
  field.onPress(this, [this, &field, &picker] { showPicker(field, picker); });
}

void RegistrationScreen::showPicker(TextField& field, Picker& picker) {
  Dialogs& dialogs = frontendModule_.services().dialogs;
  if (!dialogs.isSupported()) return;
  // Both of the dialog's handlers use this. The index is written back into the picker, so that it
  // opens next time at the last choice; an index outside the list gives an empty text.
  const auto showValue = [&field, &picker](int index) {
    picker.selected = index;
    field.setText(picker.values.value(index));
    field.setColor(theme::kText);
  };
  // The screen owns the open dialog, and assigning a new one destroys the one before it.
  openPicker_ = dialogs.showPicker(picker, {this, showValue}, {this, showValue});
}

void RegistrationScreen::onSubmitButtonTap() {
  // Copied now, because the user may go on typing before the answer comes, and the pair to be
  // stored must be the one that was sent.
  const Credentials sent{usernameMobileTextField->text(), passwordMobileTextField->text()};
  if (sent.password != passwordConfirmMobileTextField->text()) return status->setText(kPasswordMismatch);

  Form form{{"action", "create"},        {"username", sent.username},
            {"password", sent.password}, {"email", emailMobileTextField->text()},
            {"first_name", QString()},   {"last_name", last_name->text()},
            {"gender", gender->text()}};
  frontendModule_.services().http.load(
      {"signup", QUrl(frontendModule_.serverURL.CURRENT_LOGIN + "signup.php"), std::move(form)},
      {this, [this, sent](const HttpAnswer& answer) { onSignupDataReceived(answer, sent); }});
}

void RegistrationScreen::onSignupDataReceived(const HttpAnswer& answer, const Credentials& sent) {
  // After the screen has left the stage its inputs are gone, so a late answer is dropped, like a
  // missing one.
  if (!answer || !isOnStage()) return;
  if (*answer == "accountcreated") {
    // Saved before going back, since the login screen signs in by itself with what is stored.
    frontendModule_.services().credentials.save(sent);
    return onBackButtonTap();
  }
  // The words must match exactly, capitals included. An answer that is not in the table leaves the
  // status as it was.
  for (const auto& [word, message] : kRefusals) {
    if (*answer == word) status->setText(message);
  }
}

void RegistrationScreen::onBackButtonTap() {
  openPicker_.reset();
  for (TextInput** input : {&usernameMobileTextField, &passwordMobileTextField,
                            &passwordConfirmMobileTextField, &emailMobileTextField}) {
    // Each field is cleared as its input is removed, so no pointer to a removed input stays
    // behind. Nothing may read the inputs after this.
    std::exchange(*input, nullptr)->remove();
  }
  frontendModule_.showLoginScreen();
  frontendModule_.hideRegistrationScreen();
}

}  // namespace qelvar
