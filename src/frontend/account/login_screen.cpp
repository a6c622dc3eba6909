/*
 * Shows the login form, sends the credentials and opens the app once the server accepts them. The
 * constructor lays out the view, and setUp later adds the text inputs and asks for stored
 * credentials. Typed and stored credentials both go through logIn, whose answer reaches onAnswer
 * and ends in enterApp or showFailure. logIn sets connecting_ and showFailure clears it, so a
 * refused login can be followed by another.
 */
#include "frontend/account/login_screen.h"

#include "frontend/tutorial/tutorial_catalogue.h"
#include "frontend/views/views.h"
#include "native_ext/ext_push_notification.h"
#include "runtime/text_input.h"

namespace qelvar {
namespace {

constexpr Duration kSetUpDelay = 200ms;
constexpr int kLongestName = 15;
constexpr int kReadyFrame = 1;
constexpr int kConnectingFrame = 2;

QString environmentLabel(AppEnvironment environment) {
  switch (environment) {
    case AppEnvironment::PRE_PRODUCTION: return "Pre-Production Version";
    case AppEnvironment::DEVELOPMENT: return "Development Version";
    case AppEnvironment::PRODUCTION: break;
  }
  // Production falls through to here and gets no label.
  return {};
}

}  // namespace

LoginScreen::LoginScreen(FrontendModule& frontend) : frontendModule_(frontend) {
  view = buildLayout<LoginScreenAndroidView, LoginScreeniOSView>(
      *this, QELVAR_SLOTS(mc_environment, status, username, password, create_account_button, submit_button));
  after(kSetUpDelay, &LoginScreen::setUp);
}

void LoginScreen::setUp() {
  // The laid-out fields serve as placeholders for real inputs, which must exist before stored
  // credentials can be filled in below.
  usernameMobileTextField = addInput(*username, kLongestName, false);
  passwordMobileTextField = addInput(*password, 0, true);
  create_account_button->onPress(this, [this] { createAccount(); });
  submit_button->onPress(this, [this] { submit(); });
  mc_environment->setText(environmentLabel(frontendModule_.APP_ENVIRONMENT));

  const auto useStored = [this](const std::optional<Credentials>& stored) {
    // Credentials without a user name are ignored, and the form waits for the user.
    if (stored && !stored->username.isEmpty()) logInAutomatically(*stored);
  };
  frontendModule_.services().credentials.load({this, useStored});
}

TextInput* LoginScreen::addInput(TextField& place, int maxChars, bool masked) {
  // Maps the placeholder's rectangle into this screen's coordinates. The input is centred on it
  // with a size of its own, 260 wide on Android and 337 on iOS.
  const QRectF area = mapRectFromItem(&place, place.rect());
  const QRectF viewport = centredAt(area.center(), perPlatform(260, 337), 40);
  auto* input = add<TextInput>(viewport, InputStyle{perPlatform(26, 30), maxChars, masked});
  input->setName(place.name());
  // Return in either field submits the form.
  input->returnPressed.connect(this, [this] { submit(); });
  place.hide();
  return input;
}

// Needs setUp to have run, as both pointers are used unchecked. They are null afterwards, so no
// member is left pointing at a removed input.
void LoginScreen::closeInputs() {
  std::exchange(usernameMobileTextField, nullptr)->remove();
  std::exchange(passwordMobileTextField, nullptr)->remove();
}

void LoginScreen::createAccount() {
  if (!isIdle()) return;
  closeInputs();
  frontendModule_.showRegistrationScreen();
  frontendModule_.hideLoginScreen();
}

void LoginScreen::submit() {
  if (isIdle()) logIn({usernameMobileTextField->text(), passwordMobileTextField->text()});
}

void LoginScreen::logInAutomatically(const Credentials& stored) {
  // The stored credentials arrive through a callback, by which time the user may already have
  // submitted; they must not start a second login then.
  if (!isIdle()) return;
  usernameMobileTextField->setText(stored.username);
  passwordMobileTextField->setText(stored.password);
  const int version = perPlatform(FrontendModule::currentAndroidProductionVersion,
                                  FrontendModule::currentiOSProductionVersion);
  // Only this path adds the "os" and "ver" fields; a login typed by hand sends just the action,
  // name and password.
  logIn(stored, {{"os", toQText(frontendModule_.APP_PLATFORM)}, {"ver", version}});
}

void LoginScreen::logIn(const Credentials& credentials, const Form& extraFields) {
  connecting_ = true;
  status->setText("Connecting...");
  submit_button->gotoFrame(kConnectingFrame);
  frontendModule_.userSession.USERNAME = credentials.username;

  Form form{{"action", "login"}, {"username", credentials.username}, {"password", credentials.password}};
  form.append(extraFields);
  // The callback keeps its own copy of the credentials, so what is saved on success is what was
  // sent, even if the fields have been edited meanwhile.
  frontendModule_.services().http.load(
      {"login", QUrl(frontendModule_.serverURL.CURRENT_LOGIN + "login.php"), std::move(form)},
      {this, [this, credentials](const HttpAnswer& answer) { onAnswer(answer, credentials); }});
}

void LoginScreen::onAnswer(const HttpAnswer& answer, const Credentials& sent) {
  // A failed request, unreadable JSON and a missing object all become an empty object, which ends
  // below as a connection error.
  const QJsonObject object = parseJsonObject(answer.value_or(QString())).value_or(QJsonObject());
  const QString result = jsonToText(object["status"]);
  const QString sessionId = jsonToText(object["sid"]);
  const int userId = jsonToInt(object["uid"]);

  if (result == "loginfailed") return showFailure("Wrong Username or Password.Try Again.");
  // A success without a session id or with a user id of 0 or less is treated as a failure, as no
  // session can begin from it.
  if (result != "loginsuccess" || sessionId.isEmpty() || userId <= 0) {
    return showFailure("Connection Error. Try Again.");
  }
  // The session begins before enterApp, so the screens opened there start with it in place.
  frontendModule_.beginSession(userId, sessionId, sent.username);
  enterApp(sent);
}

void LoginScreen::enterApp(const Credentials& sent) {
  const Services& services = frontendModule_.services();
  closeInputs();
  frontendModule_.showSidebarMenuScreen();
  frontendModule_.showHomeScreen();
  frontendModule_.hideLoginScreen();
  if (services.push.isSupported()) {
    // The earlier login's wrapper goes first, so that it hears nothing of the new one's set-up.
    frontendModule_.extPushNotifications.reset();
    frontendModule_.extPushNotifications = std::make_unique<ExtPushNotification>(frontendModule_);
  }
  // Saved only after the server has accepted them, so a mistyped password is never stored for the
  // next automatic login.
  services.credentials.save(sent);
  // The flags must be read before the prompts are set up on the next line.
  readTutorialFlags();
  frontendModule_.initTutorialPrompts();
}

void LoginScreen::readTutorialFlags() {
  const KeyValueStore& prefs = frontendModule_.services().prefs;
  for (const TutorialEntry& tutorial : kTutorials) {
    // With |= the store can turn a flag on but not off, so a tutorial already marked complete
    // stays so when the store lacks its key.
    frontendModule_.*tutorial.complete |= prefs.value(tutorial.storeKey).toBool();
  }
}

// The inputs stay open with their text, so the user can correct it and submit again.
void LoginScreen::showFailure(const QString& message) {
  connecting_ = false;
  status->setText(message);
  submit_button->gotoFrame(kReadyFrame);
}

}  // namespace qelvar
