// A side's clock text, which also carries its status, and the dot that says whether it is to move.
#pragma once

#include "enums/match.h"
#include "util/kit.h"

namespace qelvar {

class MatchStatusBar : public Clip {
 public:
  static constexpr QSizeF kSize{168, 44};

  MatchStatusBar();

  // A mode without clocks has no dot.
  void showTurnDot(std::optional<GameMode> mode, bool on);

  TextField* timer;

 private:
  void fitTimer();
};

}  // namespace qelvar
