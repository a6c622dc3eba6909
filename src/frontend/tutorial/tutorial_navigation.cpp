// Opening the kits screen and the tutorials.

#include "frontend/frontend_module.h"
#include "frontend/settings/kits_screen.h"
#include "frontend/tutorial/tutorial_main.h"
#include "frontend/tutorial/tutorial_screen.h"

namespace qelvar {

// Each of these hands presentScreen the member for its screen; the tutorial screen also needs the
// name that selects its part of the script.
void FrontendModule::showKitsScreen() { presentScreen(kitsScreen); }
void FrontendModule::showTutorialMainScreen() { presentScreen(tutorialMainScreen); }
void FrontendModule::showTutorialScreen(const QString& tutorialName) { presentScreen(tutorialScreen, tutorialName); }

}  // namespace qelvar
