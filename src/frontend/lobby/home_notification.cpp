/*
 * Fills the layout of one notification from its record. The slots are bound first, as the icon and
 * texts go into them, and kindOf supplies both the icon and the kind.
 */
#include "frontend/lobby/home_notification.h"

#include "frontend/views/views.h"

namespace qelvar {

HomeNotification::HomeNotification(const HomeNotificationVO& notification)
    : id(notification.NOTIFICATION_ID), game_id(notification.GAME_ID), kind(kindOf(notification).event) {
  view = buildLayout<HomeNotificationAndroid, HomeNotificationiOS>(*this,
                                                                   QELVAR_SLOTS(bg, icon, title, subtext));
  icon->setPath(QStringLiteral("icons/") + kindOf(notification).icon);
  title->setText(notification.NOTIFICATION_TITLE);
  subtext->setText(notification.NOTIFICATION_SUBTEXT);
}

}  // namespace qelvar
