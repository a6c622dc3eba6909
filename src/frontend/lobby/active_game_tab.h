// What a row of the games screen shows of its game: the opponent and the mode.
#pragma once

#include "vo/server_match_game_data_vo.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {

// For the `widgets` of a bar row. Its name is "gametab".
class ActiveGameTab : public Clip {
 public:
  ActiveGameTab(const Services& services, const ServerMatchGameDataVO& record, Color userColor);

  const int game_id;
  const ServerMatchGameDataVO matchData;
  DynamicProfilePhoto* profile_icon;
  TextField* username;
  Clip* mode;
};

}  // namespace qelvar
