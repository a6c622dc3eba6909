/*
 * Loads AppInfo.xml, compares the app's version with the two versions named there, and then moves
 * on to the login or stops at a popup. A failed load offers a retry, which starts again at
 * loadAppInfo. An optional update can be put off with "Later", while a required one leaves only
 * the way to the store. Every path to the login goes through handOver, which shows the logo for a
 * while before the screen zooms away.
 */
#include "frontend/account/start_screen.h"

#include "frontend/views/views.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

constexpr auto kAppInfo = "AppInfo";
constexpr Duration kLogoTime = 2s;
constexpr Duration kZoomTime = 500ms;

// What is missing or no number counts as 0.
int versionIn(const QDomElement& appInfo, const QString& element) {
  return appInfo.firstChildElement(element).text().trimmed().toInt();
}

}  // namespace

StartScreen::StartScreen(FrontendModule& frontend) : frontendModule_(frontend) {
  // Must precede the load, which begins by replacing the popup in one of these slots.
  view = buildLayout<StartScreenAndroidView, StartScreeniOSView>(
      *this, QELVAR_SLOTS(mc_version_popup, mc_status, mc_logo));
  loadAppInfo();
}

void StartScreen::loadAppInfo() {
  // This is also the retry action, so the question that led here has to be cleared away first.
  hidePopup();
  const HttpRequest request{kAppInfo, QUrl(frontendModule_.serverURL.CURRENT_FRONTEND + "xml/AppInfo.xml")};
  loadQueue(frontendModule_.services().http, "definitionsQueue", {request},
            {this, [this](const QueueAnswer& answer) { onAppInfo(answer); }});
}

void StartScreen::onAppInfo(const QueueAnswer& answer) {
  QDomDocument document;
  // A download that is not well-formed XML is treated like a lost connection.
  if (!answer || !document.setContent(answer->at(kAppInfo))) return offerRetry();
  // Kept in the controller before any decision, so it is there whichever way the check goes.
  frontendModule_.xmlBulkAssets[kAppInfo] = document;
  // Development builds skip the version check, though they still need the file to load.
  if (frontendModule_.APP_ENVIRONMENT == AppEnvironment::DEVELOPMENT) return handOver();
  checkVersion(document.documentElement());
}

void StartScreen::checkVersion(const QDomElement& appInfo) {
  constexpr int kVersion = FrontendModule::currentProductionVersion;
  const int required = versionIn(appInfo, perPlatform("AndroidRequiredVersion", "iOSRequiredVersion"));
  const int latest = versionIn(appInfo, perPlatform("AndroidLatestVersion", "iOSLatestVersion"));
  // The required version is tested first, as the stricter of the two. With the app at 24, a
  // required 25 blocks it, whereas a required 20 and a latest 25 only bring the offer. A version
  // missing from the file counts as 0 and stops nobody.
  if (kVersion < required) return requireUpdate();
  if (kVersion < latest) return offerUpdate();
  handOver();
}

void StartScreen::offerRetry() {
  mc_version_popup->makeNotice("Retry?");
  showPopup("Error Connecting. Please check your Internet Connection.", &StartScreen::loadAppInfo);
}

void StartScreen::requireUpdate() {
  mc_version_popup->makeNotice("Update Now?");
  showPopup(
      "A Required Version is Available.\n\nGo to the App Store to get it!\nThe update is required to "
      "continue.",
      &StartScreen::openStore);
}

void StartScreen::offerUpdate() {
  mc_version_popup->mc_title->setText("Update Now?");
  mc_version_popup->mc_red_button_text->setText("Later");
  mc_version_popup->mc_no->onPress(this, [this] {
    hidePopup();
    handOver();
  });
  showPopup("A New Version is Available\n\nGo to the App Store to get it!", &StartScreen::openStore);
}

void StartScreen::openStore() {
  // Neither closes the popup nor hands over, so a required update still holds the user here on
  // returning from the store.
  frontendModule_.services().sharing.openLink(QUrl(frontendModule_.build.storeLink));
}

void StartScreen::showPopup(const QString& status, void (StartScreen::*onYes)()) {
  // The logo makes way for the question, and handOver brings it back.
  mc_logo->hide();
  mc_status->setText(status);
  mc_version_popup->mc_yes->onPress(this, [this, onYes] { (this->*onYes)(); });
  mc_version_popup->show();
}

// The next question starts from a popup that has both its buttons and none of this one's actions.
void StartScreen::hidePopup() {
  mc_status->setText({});
  // The field must take the returned popup, because the old one has been replaced and later calls
  // go through this pointer.
  mc_version_popup = mc_version_popup->replaceWith(new AreYouSurePopup);
  mc_version_popup->hide();
}

void StartScreen::handOver() {
  mc_logo->show();
  after(kLogoTime, &StartScreen::zoomAway);
}

void StartScreen::zoomAway() {
  // The login goes up first and this screen is raised above it, so the login shows through as the
  // logo grows to double size, moves 300 left and 400 up, and fades.
  frontendModule_.showLoginScreen();
  raise();
  tween(kZoomTime, {.pos = pos() - QPointF(300, 400), .scale = 2, .alpha = 0});
  // Waits exactly as long as the tween; hiding earlier would cut it short.
  after(kZoomTime, [this] { frontendModule_.hideStartScreen(); });
}

}  // namespace qelvar
