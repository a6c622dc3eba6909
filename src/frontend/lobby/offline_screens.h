// The menus that start a match on this device alone.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

// Gives both offline menus their list and a shared way into a match. Derived constructors only add
// rows, and their handlelistItemSelected() decides what a tapped row does.
class OfflineMenu : public ListScreen {
 protected:
  OfflineMenu(FrontendModule& frontend, HideOperation hideOperation);

  void start(GameMode mode, NetworkGameMode networkMode);
  // Serves both menus: the computer row in GamesTypesScreen and "Play vs. CPU" in ArenaScreen. The
  // computer plays classic games only.
  void onCPUButtonTap() { start(GameMode::CLASSIC, NetworkGameMode::CPU); }
};

class GamesTypesScreen : public OfflineMenu {
 public:
  explicit GamesTypesScreen(FrontendModule& frontend);

 private:
  void handlelistItemSelected(ListRow& row) override;
  void onFreeBoardTap() { start(GameMode::CLASSIC, NetworkGameMode::OFFLINE); }
  void onBlitzTap() { start(GameMode::BLITZ, NetworkGameMode::OFFLINE); }
  void on24Tap() { start(GameMode::_24, NetworkGameMode::OFFLINE); }
  void onBackButtonTap();
};

// Comes before GamesTypesScreen: "Play with Friend" opens that menu, and its title row leads back
// here.
class ArenaScreen : public OfflineMenu {
 public:
  explicit ArenaScreen(FrontendModule& frontend);

 private:
  void handlelistItemSelected(ListRow& row) override;
};

// Opens the movement test board. No control leads here.
class LabScreen : public Clip {
 public:
  explicit LabScreen(FrontendModule& frontend);

  Clip* movement_tests;

 private:
  void onMovementTestTap();

  FrontendModule& frontendModule_;
};

}  // namespace qelvar
