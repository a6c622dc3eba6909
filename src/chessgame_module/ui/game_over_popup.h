// The popup of an ended match: how it ended, what that did to the user's rating, and what to do next.
#pragma once

#include "util/kit.h"

namespace qelvar {

struct RankingFigures {
  QString pointsEarned;
  QString newRating;
  QString expertPoints;
};

// Its origin is its centre.
class GameOverPopup : public Clip {
 public:
  GameOverPopup();

  // Fades in; the rows of a ranking follow one after the other.
  void present(const QString& header, const std::optional<RankingFigures>& ranking);
  void offerFriendship(bool offered);

  TextField* popup_header;
  Button* mc_rematch;
  Button* mc_find_new_game;
  Button* mc_send_friend_request;
  Button* mc_reward_video_button;

 private:
  void fitCard(bool withRanking);
  void revealRanking(const RankingFigures& ranking);

  Clip* card_;
  Clip* ranking_;
  Clip* buttons_;
};

}  // namespace qelvar
