// The first screen of a run: it shows the logo while it checks the app's version, and hands over to the
// login.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class AreYouSurePopup;

class StartScreen : public Clip {
 public:
  explicit StartScreen(FrontendModule& frontend);

  Clip* view = nullptr;
  AreYouSurePopup* mc_version_popup = nullptr;
  TextField* mc_status = nullptr;
  Clip* mc_logo = nullptr;

 private:
  void loadAppInfo();
  void onAppInfo(const QueueAnswer& answer);
  void checkVersion(const QDomElement& appInfo);
  void offerRetry();
  void requireUpdate();
  void offerUpdate();
  void openStore();
  void showPopup(const QString& status, void (StartScreen::*onYes)());
  void hidePopup();
  void handOver();
  void zoomAway();

  FrontendModule& frontendModule_;
};

}  // namespace qelvar
