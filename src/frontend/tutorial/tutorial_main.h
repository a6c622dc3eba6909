// The tutorial menu. Opening a tutorial counts as completing it.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

class TutorialMain : public ListScreen {
 public:
  explicit TutorialMain(FrontendModule& frontend);

 private:
  void handlelistItemSelected(ListRow& row) override;
};

}  // namespace qelvar
