// One notification on the home screen.
#pragma once

#include "frontend/lobby/notification_kinds.h"
#include "util/kit.h"

namespace qelvar {

// Keeps its own copy of the ids and the kind, so a tap can still use them after the record is
// erased.
class HomeNotification : public Clip {
 public:
  explicit HomeNotification(const HomeNotificationVO& notification);

  const int id;
  const int game_id;
  const NotificationEventName kind;

  Clip* view = nullptr;
  Clip* bg = nullptr;
  Art* icon = nullptr;
  TextField* title = nullptr;
  TextField* subtext = nullptr;
};

}  // namespace qelvar
