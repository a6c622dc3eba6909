// The signed-in user. There is one record for the whole run, and a sign-out does not reset it.
#pragma once

#include <map>

#include "vo/home_notification_vo.h"

namespace qelvar {

struct UserSessionVO {
  int USER_ID = 0;
  QString SESSION_ID;
  QString USERNAME;  // in upper case once signed in
  int CLUB_ID = 0;   // 0 for none
  int CLUB_TAG = 0;
  std::map<QString, HomeNotificationVO> NOTIFICATIONS;  // by "n" and the notification's id
};

}  // namespace qelvar
