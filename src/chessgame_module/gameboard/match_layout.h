// The layout of the match screen.
#pragma once

#include "chessgame_module/gameboard/player_panels.h"
#include "util/layout.h"

namespace qelvar {

// Where the match screen's origin is on the stage.
inline constexpr QPointF kMatchScreenOrigin{0, 20};

// The middle of the board on the page, which is where popups show.
QPointF boardCentreOnPage();

PlayerPanels findPanels(const Clip& screen, Color color);

void describeMatchScreen(Clip& view, const Metrics& metrics);
using ChessBoardUIAndroidView = Layout<Platform::ANDROID, describeMatchScreen>;
using ChessBoardUIiOSView = Layout<Platform::IOS, describeMatchScreen>;

}  // namespace qelvar
