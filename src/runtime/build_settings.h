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
  bool _password_protect = false;  // whether the access lock comes first
  QString accessLockPassword;

  bool isDevelopment() const { return environment == AppEnvironment::DEVELOPMENT; }
};

// The base URLs that are in force in the build's environment.
struct ServerURL {
  explicit ServerURL(const BuildSettings& build)
      : CURRENT_LOGIN(build.isDevelopment() ? build.LOGIN_DEV : build.LOGIN),
        CURRENT_FRONTEND(build.isDevelopment() ? build.FRONTEND_DEV : build.FRONTEND) {}

  QString CURRENT_LOGIN;
  QString CURRENT_FRONTEND;
};

}  // namespace qelvar
