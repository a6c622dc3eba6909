// Greets a new level. It slides in from above, and the first touch anywhere in the app sends it away.
#pragma once

#include "util/kit.h"

namespace qelvar {

class LevelUpPopup : public Clip {
 public:
  // Adds itself to the root controller, which is `parent`.
  LevelUpPopup(int level, int coins, Clip& parent);

  TextField* mc_new_level;
  TextField* mc_new_coins;

 private:
  void describe(Clip& page, int level, int coins);
  void dismiss();
};

}  // namespace qelvar
