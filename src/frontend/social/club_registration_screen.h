// The form that founds a club.
#pragma once

#include "frontend/screen.h"

namespace qelvar {

class NativeText;

class ClubRegistrationScreen : public Screen {
 public:
  explicit ClubRegistrationScreen(FrontendModule& frontend);

  // `data` is the new club's id.
  void sumbitResponse(const QJsonValue& data);

  Clip* view = nullptr;
  // These three give the inputs their position, width and name, and are hidden once the inputs
  // exist.
  TextField* club_name = nullptr;
  TextField* club_tag = nullptr;
  TextField* club_location = nullptr;
  TextField* status = nullptr;
  Clip* club_form_bg = nullptr;
  Clip* submit_button = nullptr;

  // Null until buildForm has run. Each takes the place of the text field whose name it carries
  // before the "_nt".
  NativeText* club_name_nt = nullptr;
  NativeText* club_tag_nt = nullptr;
  NativeText* club_location_nt = nullptr;

 private:
  void buildForm();
  NativeText* addInput(TextField& place, int maxChars);
  void onSubmitButton();
  void showFailure(RequestOutcome outcome);
  void returnToClubScreen();
};

}  // namespace qelvar
