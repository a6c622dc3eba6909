// The kinds of home notification, and what each says.
#pragma once

#include "enums/protocol.h"
#include "vo/home_notification_vo.h"
#include "vo/json.h"

namespace qelvar {

struct NotificationKind {
  NotificationEventName event;
  const char* title;
  const char* subtext;  // %1 is a user's name, and %2 a game mode
  const char* section;
  const char* icon;
};

// The key in `NOTIFICATIONS`.
inline QString notificationKey(int notificationId) { return 'n' + QString::number(notificationId); }

// None for an event that makes no home notification.
std::optional<HomeNotificationVO> makeHomeNotification(int notificationId, NotificationEventName event,
                                                       const QJsonObject& eventData);
const NotificationKind& kindOf(const HomeNotificationVO& notification);

}  // namespace qelvar
