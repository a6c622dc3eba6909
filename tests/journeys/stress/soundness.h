// What must hold of the app whatever was done to it.
#pragma once

#include "journeys/stress/monkey.h"

namespace qelvar::test {

// The kinds of screen, popup and dialog that show, by class or by instance name.
QStringList sightsOn(Device& device);

// Holds at any moment: nothing piles up, and a match's placement and pieces agree.
testing::AssertionResult isSound(const FrontendModule& app);

// Lifts the monkey's fingers and lets the animations end. The pieces must then stand on their squares.
testing::AssertionResult comesToRest(Monkey& monkey, const FrontendModule& app);

// Whether a signed-in user gets to a fresh home screen by the app's own buttons.
testing::AssertionResult findsTheWayHome(Monkey& monkey, Device& device, const FrontendModule& app);

}  // namespace qelvar::test
