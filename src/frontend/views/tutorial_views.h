// The layouts of the tutorial menu and the tutorial player.
#pragma once

#include "util/kit.h"

namespace qelvar {

// The card under the menu's rows: what the Tank and the Jet are made of.
void describeNewPieces(Clip& page);
void describeTutorialScreen(Clip& screen, const QString& tutorialName);

}  // namespace qelvar
