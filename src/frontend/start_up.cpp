// The start of a run: the header, the device's services one by one, and the first screen.

#include "frontend/frontend_module.h"
#include "native_ext/ext_push_notification.h"
#include "runtime/log.h"

namespace qelvar {

// Each part of the start runs to its end before the next begins, so by the time a screen shows
// every service has had its turn, whether it started or failed.
FrontendModule::FrontendModule(Platform platform, const Services& services, BuildSettings buildSettings)
    : build(std::move(buildSettings)), APP_PLATFORM(platform), services_(services) {
  CURRENT_PLATFORM = platform;
  buildHeader();

  // A service that fails takes only its own feature with it.
  for (const auto step : {&FrontendModule::initializeCloud, &FrontendModule::initializeCamera,
                          &FrontendModule::initializeVibration, &FrontendModule::initializeAds,
                          &FrontendModule::initializeDialogExt}) {
    // The try stands inside the loop: a step that throws is cut short where it threw, and the loop
    // goes on with the next. Only std::exception and what derives from it is caught; anything else
    // would leave the constructor.
    try {
      (this->*step)();
    } catch (const std::exception& error) {
      debugLog(QStringLiteral("A service did not start: ") + error.what());
    }
  }

  addHomeNotification(kPracticePromptId, NotificationEventName::PRACTICE_MODE_PROMPT, "{}");
  // With the flag set, the start screen is not shown from here, and the prompt is all that the
  // user gets.
  if (build._password_protect) {
    showPasswordPrompt();
  } else {
    hidePasswordPrompt();
    showStartScreen();
  }
}

FrontendModule::~FrontendModule() = default;

void FrontendModule::initializeCloud() {
  services_.cloud.initialise();
  services_.crashReports.initialise();
  services_.storage.initialise();
  services_.auth.initialise();
  services_.push.initialise();
  services_.push.failed.connect(this, [](const QString& error) { debugLog("Push error: " + error); });
  services_.chat.initialise();

  // The services above are initialised in either case. Without cloud support, or when configure()
  // fails, only the sign-in is left out.
  if (!services_.cloud.isSupported()) return;
  if (!services_.cloud.configure()) return debugLog("The cloud services could not be configured");
  signInAnonymously();
}

void FrontendModule::signInAnonymously() {
  CloudAuth& auth = services_.auth;
  if (!auth.isSupported()) return;
  // A user who is signed in already is kept, so calling this again makes no new request.
  if (auth.currentUser()) return debugLog("Already signed in to the cloud");

  // This gets the outcome of the sign-in, while the bool returned by the call below tells only
  // whether the request was accepted.
  const auto report = [&auth](bool succeeded) {
    if (succeeded) debugLog("Signed in to the cloud as " + auth.currentUser().value_or(QString()));
  };
  debugLog(auth.signInAnonymously({this, report}) ? "Anonymous sign-in accepted"
                                                  : "Anonymous sign-in refused");
}

void FrontendModule::initializeCamera() {
  services_.camera.initialise();
  if (!services_.camera.isSupported()) return;
  services_.camera.captureComplete.connect(this, [this](const QString& path) { onCaptureComplete(path); });
  checkAuthorisation();
}

void FrontendModule::checkAuthorisation() {
  const Authorisation status = services_.camera.authorisation();
  // The request is made only in these two states; any other status is left as it stands.
  if (status == Authorisation::NOT_DETERMINED || status == Authorisation::SHOULD_EXPLAIN) {
    services_.camera.requestAuthorisation();
  }
}

void FrontendModule::initializeVibration() {
  services_.vibration.initialise();
  // This flag is the gate for vibrate(), which does nothing while it is false, so callers need not
  // check for support themselves.
  EXTENSION_VIBRATION = services_.vibration.isSupported();
}

void FrontendModule::vibrate(int duration, const std::vector<int>& vibArray, int repeat) {
  if (EXTENSION_VIBRATION) services_.vibration.vibrate(duration, vibArray, repeat);
}

void FrontendModule::initializeDialogExt() {
  services_.dialogs.initialise();
  debugLog(services_.dialogs.isSupported() ? "Dialogs are supported" : "Dialogs are not supported");
}

}  // namespace qelvar
