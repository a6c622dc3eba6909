// One row of the home screen's notifications.
#pragma once

#include <QString>

namespace qelvar {

struct HomeNotificationVO {
  int NOTIFICATION_ID = 0;  // the server's, or a negative one for the app's own prompts
  QString NOTIFICATION_TITLE;
  QString NOTIFICATION_SUBTEXT;
  QString NOTIFICATION_SECTION;
  int GAME_ID = 0;  // 0 for a kind that concerns no game
  int arrival = 0;  // counts up, so that the newest can be listed first
};

}  // namespace qelvar
