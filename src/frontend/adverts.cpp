// The interstitial advert, and the video that earns coins. Each is loaded ahead, and again once it is closed.

#include "frontend/frontend_module.h"
#include "runtime/log.h"

namespace qelvar {
namespace {

const QString& interstitialId(const BuildSettings& build) {
  return build.isDevelopment() ? build.AdInterstitial_DEVELOPMENT : build.AdInterstitial;
}

const QString& rewardedVideoId(const BuildSettings& build) {
  return build.isDevelopment() ? build.AdvideoReward_DEVELOPMENT : build.AdvideoReward;
}

// The order matters: a unit stays null until initializeAds has created it, so it is tested before
// it is asked whether it is loaded.
bool canShow(const Adverts& adverts, const AdUnit* unit) {
  return adverts.isSupported() && unit && unit->isLoaded();
}

}  // namespace

void FrontendModule::initializeAds() {
  Adverts& adverts = services_.adverts;
  adverts.initialise();
  // Support is asked for only after initialise. Without it both units stay null, and the show
  // methods do nothing.
  if (!adverts.isSupported()) return;
  adverts.initialisePlatform(build.AdmobAccountID);

  const auto logError = [](const QString& error) { debugLog("An advert did not load: " + error); };
  // Either kind may yield no unit. The other is still set up, and canShow turns the missing one
  // down.
  if (AdUnit* unit = adverts.createUnit(AdKind::INTERSTITIAL)) {
    unit->loaded.connect(this, [] { debugLog("An interstitial is loaded"); });
    unit->failed.connect(this, logError);
    unit->load(interstitialId(build));
    INTERSTITIAL_AD = unit;
  }
  if (AdUnit* unit = adverts.createUnit(AdKind::REWARDED_VIDEO)) {
    // Connected once for the life of the unit, unlike closed, which is connected anew for each
    // showing.
    unit->rewarded.connect(this, [this](int amount, const QString& type) { rewardHandler(amount, type); });
    unit->failed.connect(this, logError);
    unit->load(rewardedVideoId(build));
    REWARDED_AD = unit;
  }
}

bool FrontendModule::hasLoadedInterstitial() const { return canShow(services_.adverts, INTERSTITIAL_AD); }

void FrontendModule::showInterstitialAd() {
  if (!hasLoadedInterstitial()) return;
  // Paired with the disconnect in interstitialComplete. Without that, a second showing would run
  // the handler twice and load two adverts.
  INTERSTITIAL_AD->closed.connect(this, [this] { interstitialComplete(); });
  INTERSTITIAL_AD->show();
}

void FrontendModule::interstitialComplete() {
  INTERSTITIAL_AD->closed.disconnect(this);
  // A shown advert is used up, so the next one is fetched now to be ready in time.
  if (services_.adverts.isSupported()) INTERSTITIAL_AD->load(interstitialId(build));
}

void FrontendModule::showRewardVideo() {
  // A tap before the video has loaded does nothing, and no request is queued for later.
  if (!canShow(services_.adverts, REWARDED_AD)) return;
  REWARDED_AD->closed.connect(this, [this] { rewardVideoAdComplete(); });
  REWARDED_AD->show();
}

// Only prepares the next video. The coins come through rewardHandler, so closing a video earns
// nothing by itself.
void FrontendModule::rewardVideoAdComplete() {
  REWARDED_AD->closed.disconnect(this);
  if (services_.adverts.isSupported()) REWARDED_AD->load(rewardedVideoId(build));
}

void FrontendModule::rewardHandler(int amount, const QString& type) {
  if (!services_.adverts.isSupported()) return;
  debugLog("Rewarded with " + type);
  // No coin count is changed here. The header gets its new amount when an answer with the
  // COINS_REQUESTS command reaches the dispatcher.
  ask("coins.php", {{"a", "add"}, {"c", amount}});
}

}  // namespace qelvar
