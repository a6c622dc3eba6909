// The layouts of the profile popups, the club form and the flag choice.
#pragma once

#include "util/layout.h"

namespace qelvar {

LayoutDescription describeUserProfileScreen, describeClubProfileScreen, describeClubRegistrationScreen,
    describeFlagScreen;

using UserProfileScreenAndroidView = Layout<Platform::ANDROID, describeUserProfileScreen>;
using UserProfileScreeniOSView = Layout<Platform::IOS, describeUserProfileScreen>;
using ClubProfileScreenAndroidView = Layout<Platform::ANDROID, describeClubProfileScreen>;
using ClubProfileScreeniOSView = Layout<Platform::IOS, describeClubProfileScreen>;
using ClubRegistrationScreenAndroidView = Layout<Platform::ANDROID, describeClubRegistrationScreen>;
using ClubRegistrationScreeniOSView = Layout<Platform::IOS, describeClubRegistrationScreen>;
using FlagScreenAndroidView = Layout<Platform::ANDROID, describeFlagScreen>;
using FlagScreeniOSView = Layout<Platform::IOS, describeFlagScreen>;

// Where the user profile popup places its layout.
inline QPointF userProfileViewPosition() { return {perPlatform(0.0, 85.0), 0}; }

}  // namespace qelvar
