// The app's tutorials, and where it is recorded that each was opened.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

struct TutorialEntry {
  const char* name;  // in the menu and in the script
  bool FrontendModule::*complete;
  const char* storeKey;
  const char* analyticsEvent;
};

inline constexpr auto kTutorials = std::to_array<TutorialEntry>({
    {"Tank", &FrontendModule::TUTORIAL_COMPLETE_TANK, "tutorial_tank", "tutorial_1"},
    {"Jet", &FrontendModule::TUTORIAL_COMPLETE_JET, "tutorial_jet", "tutorial_2"},
    {"Deploying", &FrontendModule::TUTORIAL_COMPLETE_DEPLOYING, "tutorial_deploying", "tutorial_3"},
});

}  // namespace qelvar
