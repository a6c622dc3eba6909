// The screen that looks for an opponent.
#pragma once

#include "frontend/screen.h"

namespace qelvar {

class OnlineScreen : public Screen {
 public:
  explicit OnlineScreen(FrontendModule& frontend);

  Clip* view = nullptr;
  TextField* status = nullptr;

 protected:
  void removedFromStage() override { frontendModule.MY_ONLINE_MOVE.disconnect(this); }
};

}  // namespace qelvar
