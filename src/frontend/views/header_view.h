// What is placed in the root controller itself: the backdrop, the header and the access lock.
#pragma once

#include "runtime/services.h"
#include "util/kit.h"
#include "vo/json.h"

namespace qelvar {

// The user's figures, and the coins in the corner above them.
class HeaderStatsGroup : public Clip {
 public:
  HeaderStatsGroup();

  // A whole number from an answer; without one, the text stays as it is.
  void showCoins(const QJsonValue& coins) const;
  void clear() const;

  TextField* stats_wins;
  TextField* stats_losses;
  TextField* stats_player_points;
  TextField* stats_skill_rating;
  TextField* stats_level;
  TextField* stats_coins;
};

void describeHeader(Clip& root, const Services& services);

}  // namespace qelvar
