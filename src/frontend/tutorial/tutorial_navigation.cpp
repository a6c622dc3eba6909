// Opening the kits screen and the tutorials.

#include "frontend/frontend_module.h"

namespace qelvar {

void FrontendModule::showKitsScreen() {}
void FrontendModule::showTutorialMainScreen() {}
void FrontendModule::showTutorialScreen(const QString& /*tutorialName*/) {}

}  // namespace qelvar
