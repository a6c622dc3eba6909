// The layouts of the shell's controllers. Each is described once, and measured by its platform.
#pragma once

#include "util/layout.h"

namespace qelvar {

// LayoutDescription is a function type, so this declares functions and not variables. Each takes
// the view and its metrics, and must be defined with just that signature, even where the metrics
// go unused, because the aliases below pass it to Layout as a template argument. A new layout
// needs its name here and one alias for each platform.
LayoutDescription describeStartScreen, describeLoginScreen, describeRegistrationScreen, describeSidebarMenu,
    describeHomeNotification, describeFindNewGamePopup, describeOnlineScreen, describeSettingsScreen;

using StartScreenAndroidView = Layout<Platform::ANDROID, describeStartScreen>;
using StartScreeniOSView = Layout<Platform::IOS, describeStartScreen>;
using LoginScreenAndroidView = Layout<Platform::ANDROID, describeLoginScreen>;
using LoginScreeniOSView = Layout<Platform::IOS, describeLoginScreen>;
using RegistrationScreenAndroidView = Layout<Platform::ANDROID, describeRegistrationScreen>;
using RegistrationScreeniOSView = Layout<Platform::IOS, describeRegistrationScreen>;
using SidebarMenuAndroidView = Layout<Platform::ANDROID, describeSidebarMenu>;
using SidebarMenuiOSView = Layout<Platform::IOS, describeSidebarMenu>;
using HomeNotificationAndroid = Layout<Platform::ANDROID, describeHomeNotification>;
using HomeNotificationiOS = Layout<Platform::IOS, describeHomeNotification>;
using FindNewGamePopupAndroidView = Layout<Platform::ANDROID, describeFindNewGamePopup>;
using FindNewGamePopupiOSView = Layout<Platform::IOS, describeFindNewGamePopup>;
using OnlineScreenAndroidView = Layout<Platform::ANDROID, describeOnlineScreen>;
using OnlineScreeniOSView = Layout<Platform::IOS, describeOnlineScreen>;
using SettingsScreenAndroidView = Layout<Platform::ANDROID, describeSettingsScreen>;
using SettingsScreeniOSView = Layout<Platform::IOS, describeSettingsScreen>;

// The settings panel's level marks, each with the frames "marked" and "unmarked".
inline constexpr std::array kCpuLevelMarks{1, 2, 3, 4, 10, 20};
// Builds the child name for a level, so 10 gives "cpu10". The settings layout names its marks with
// it; code that looks a mark up should call it too, so that both sides change together. The level
// isn't checked against the list above.
inline QString cpuLevelMarkName(int level) { return "cpu" + QString::number(level); }

}  // namespace qelvar
