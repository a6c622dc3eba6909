// The entry of the Android app.
#pragma once

#include "platform/app_entry.h"

namespace qelvar {

using FrontendModuleAndroid = FrontendModuleFor<Platform::ANDROID>;
using QelvarChessAndroidMain = AppEntry<FrontendModuleAndroid>;

}  // namespace qelvar
