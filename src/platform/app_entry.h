// The app's root on the stage, for one platform.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

template <Platform kPlatform>
class FrontendModuleFor : public FrontendModule {
 public:
  FrontendModuleFor(const Services& services, const BuildSettings& buildSettings)
      : FrontendModule(kPlatform, services, buildSettings) {}
};

// Building one runs the whole start-up. What `services` refers to outlives it.
template <std::derived_from<FrontendModule> Frontend>
class AppEntry : public Clip {
 public:
  AppEntry(const Services& services, const BuildSettings& buildSettings)
      : frontendModule(add<Frontend>(services, buildSettings)) {
    frontendModule->setPos(kRootOrigin);
  }

  FrontendModule* const frontendModule;
};

}  // namespace qelvar
