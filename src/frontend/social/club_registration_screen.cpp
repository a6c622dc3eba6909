/*
 * Puts three text inputs over a laid-out form, posts what was typed to club.php and reacts to the
 * outcome. The constructor builds the view, and buildForm follows a short delay later to place the
 * inputs and connect the button. onSubmitButton hides the button while a request is out, and
 * showFailure brings it back for another try. sumbitResponse stores the new club's id, after which
 * returnToClubScreen replaces this screen with the club screen if it is still in front.
 */
#include "frontend/social/club_registration_screen.h"

#include "frontend/views/social_views.h"
#include "util/native_text.h"

namespace qelvar {
namespace {

constexpr Duration kSetUpDelay = 200ms;
constexpr Duration kSuccessTime = 2500ms;
constexpr int kFontSize = 26;
constexpr int kLongestName = 32;
constexpr int kLongestTag = 4;
constexpr int kLongestLocation = 4;

}  // namespace

ClubRegistrationScreen::ClubRegistrationScreen(FrontendModule& frontend)
    : Screen(frontend, &FrontendModule::hideClubRegistrationScreen) {
  view = buildLayout<ClubRegistrationScreenAndroidView, ClubRegistrationScreeniOSView>(
      *this, QELVAR_SLOTS(club_name, club_tag, club_location, status, club_form_bg, submit_button));
  after(kSetUpDelay, &ClubRegistrationScreen::buildForm);
}

void ClubRegistrationScreen::buildForm() {
  // Connected here and not in the constructor, because onSubmitButton reads the three inputs,
  // which are null until this method has run.
  submit_button->onPress(this, [this] { onSubmitButton(); });
  club_name_nt = addInput(*club_name, kLongestName);
  club_tag_nt = addInput(*club_tag, kLongestTag);
  club_location_nt = addInput(*club_location, kLongestLocation);
  club_name_nt->assignFocus();
}

// Puts a NativeText where `place` is and hides `place`. The area is measured on the stage, so the
// position is set in stage coordinates too, although the field joins the parent of `place`.
NativeText* ClubRegistrationScreen::addInput(TextField& place, int maxChars) {
  const QRectF area = place.stageBounds();
  place.hide();
  auto* field = place.parentClip()->add<NativeText>();
  field->setFontSize(kFontSize);
  field->setMaxChars(maxChars);
  field->setWidth(static_cast<int>(area.width()));
  field->setStagePos(area.topLeft());
  field->input->setName(place.name());
  field->input->returnPressed.connect(this, [this] {
    // Return submits only while the button shows, so that it sends nothing during a running
    // request or after a success.
    if (submit_button->isVisible()) onSubmitButton();
  });
  return field;
}

void ClubRegistrationScreen::onSubmitButton() {
  submit_button->hide();
  status->setText({});
  frontendModule.ask("club.php",
                     {{"a", "reg"},
                      {"cn", club_name_nt->text()},
                      {"ct", club_tag_nt->text()},
                      {"cl", club_location_nt->text()}},
                     {this, [this](RequestOutcome outcome) { showFailure(outcome); }});
}

void ClubRegistrationScreen::showFailure(RequestOutcome outcome) {
  // The button stays hidden after a success, as a second club must not be asked for.
  if (outcome == RequestOutcome::SUCCESS) return;
  status->setText(
      outcome == RequestOutcome::LOST
          ? "Connection Error. Try Again."
          : "The club was not created. It needs a name and a tag, and you can be in one club only.");
  submit_button->show();
}

void ClubRegistrationScreen::sumbitResponse(const QJsonValue& data) {
  status->setText("Club Created Successfully!");
  frontendModule.setClub(jsonToInt(data));
  after(kSuccessTime, &ClubRegistrationScreen::returnToClubScreen);
}

void ClubRegistrationScreen::returnToClubScreen() {
  // Another screen may have come to the front during the 2.5 seconds of the success text, and is
  // then left alone.
  if (!isInFront()) return;
  killScreen();
  frontendModule.showClubScreen();
}

}  // namespace qelvar
