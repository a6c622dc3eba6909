// The settings menu, and the choice of notation that it leads to.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

class SettingsMainScreen : public ListScreen {
 public:
  explicit SettingsMainScreen(FrontendModule& frontend);

 private:
  void handlelistItemSelected(ListRow& row) override;
  void signOut();
};

class ChessNotationSettingsScreen : public ListScreen {
 public:
  explicit ChessNotationSettingsScreen(FrontendModule& frontend);

 private:
  void handlelistItemSelected(ListRow& row) override;
};

}  // namespace qelvar
