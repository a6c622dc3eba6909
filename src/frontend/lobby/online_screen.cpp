/*
 * Sets up the search for an opponent from a layout for the platform and a search popup at the
 * foot.
 */
#include "frontend/lobby/online_screen.h"

#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/views/views.h"

namespace qelvar {

OnlineScreen::OnlineScreen(FrontendModule& frontend)
    : Screen(frontend, &FrontendModule::hideOnlineScreen, "online screen") {
  view = buildLayout<OnlineScreenAndroidView, OnlineScreeniOSView>(*this, QELVAR_SLOTS(status));
  // Pairs with removedFromStage(), which disconnects this screen from MY_ONLINE_MOVE.
  listenForMyOnlineMove();
  add<FindNewGamePopup>(frontend)->placeAtFoot();
}

}  // namespace qelvar
