// What is fixed when the app is built. The values are CMake cache variables; see cmake/build_settings.cmake.
#pragma once

#include <QString>

#include "enums/settings.h"

namespace qelvar {

struct BuildSettings {
  AppEnvironment environment = AppEnvironment::PRODUCTION;

  // The base URLs, each ending in "/services/".
  QString LOGIN;
  QString FRONTEND;
  QString LOGIN_DEV;
  QString FRONTEND_DEV;

  QString AdmobAccountID;
  QString AdInterstitial;
  QString AdInterstitial_DEVELOPMENT;
  QString AdvideoReward;
  QString AdvideoReward_DEVELOPMENT;

  QString storeLink;
  bool accessLock = false;
  QString accessLockPassword;

  bool isDevelopment() const { return environment == AppEnvironment::DEVELOPMENT; }
  QString loginUrl() const { return isDevelopment() ? LOGIN_DEV : LOGIN; }
  QString frontendUrl() const { return isDevelopment() ? FRONTEND_DEV : FRONTEND; }
};

}  // namespace qelvar
