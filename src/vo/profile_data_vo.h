// A player's public profile, as the server sends it.
#pragma once

#include "vo/json.h"

namespace qelvar {

struct ProfileDataVO {
  explicit ProfileDataVO(const QJsonObject& object) : friend_(jsonToText(object["friend"])) {
    QELVAR_READ_FIELDS(object, username, match_wins, match_losses, pr_points, skill_rating, club_id);
  }

  QString username;
  QString match_wins;
  QString match_losses;
  QString pr_points;
  QString skill_rating;
  QString friend_;  // the key "friend": "yes" or "no"
  QString club_id;  // 0 for none
};

}  // namespace qelvar
