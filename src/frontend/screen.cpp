/*
 * Keeps the frontend's pointer to the active screen: construction sets it and `killScreen` clears
 * it. An online game announced in between is opened under the active screen's name.
 */
#include "frontend/screen.h"

namespace qelvar {

Screen::Screen(FrontendModule& frontend, HideOperation hideOperation, QString name)
    : screenName(std::move(name)), frontendModule(frontend), hideOperation_(hideOperation) {
  frontendModule.activeScreen = this;
}

void Screen::killScreen() {
  frontendModule.MY_ONLINE_MOVE.disconnect(this);
  leave();
  frontendModule.activeScreen = nullptr;
}

void Screen::listenForMyOnlineMove() {
  frontendModule.MY_ONLINE_MOVE.connect(
      this, [this](const GameDataEvents& event) { onMyOnlineMoveReceived(event); });
}

void Screen::onMyOnlineMoveReceived(const GameDataEvents& event) {
  // Whichever screen is active now supplies the name, and with none the event is dropped.
  if (const Screen* active = frontendModule.activeScreen) {
    frontendModule.loadOnlineGameFromComponent(event.Data.game_id, active->screenName);
  }
}

}  // namespace qelvar
