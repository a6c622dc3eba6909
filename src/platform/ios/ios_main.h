// The entry of the iOS app.
#pragma once

#include "platform/app_entry.h"

namespace qelvar {

using FrontendModuleiOS = FrontendModuleFor<Platform::IOS>;
using QelvarChessiOSMain = AppEntry<FrontendModuleiOS>;

}  // namespace qelvar
