/*
 * Signs the device up for push notifications, passes its token to the server and reacts to what
 * arrives. The constructor connects the signals first, so that an answer given during the set-up
 * isn't missed. From then on the work is driven by the service's signals.
 */
#include "native_ext/ext_push_notification.h"

#include "runtime/log.h"

namespace qelvar {
namespace {

PushOptions pushOptions() {
  const QString icon = "qc_notification_icons";
  const PushCategory invites{
      "INVITE_CATEGORY",
      {{.title = "Accept", .identifier = "ACCEPT_IDENTIFIER", .icon = icon, .cancelsNotification = true},
       {.title = "Delete", .identifier = "DELETE_IDENTIFIER", .icon = icon, .destructive = true}}};
  return {.sandboxMode = true, .showWhileActive = true, .categories = {invites}};
}

// The notification is a JSON text inside the payload's own JSON.
std::optional<QJsonObject> notificationIn(const QString& payload) {
  const QJsonObject outer = parseJsonObject(payload).value_or(QJsonObject());
  return parseJsonObject(outer["data"]["notification"].toString());
}

}  // namespace

ExtPushNotification::ExtPushNotification(FrontendModule& frontend)
    : frontendModule(frontend), push_(frontend.services().push) {
  listen();
  push_.setUp(pushOptions());
  // On iOS without permission, registration waits: the request's answer comes through
  // authorisationChanged, which registers the device if it is granted.
  if (CURRENT_PLATFORM == Platform::IOS && !push_.hasAuthorisation()) {
    push_.requestAuthorisation();
  } else {
    registerDevice();
  }
}

void ExtPushNotification::listen() {
  push_.authorisationChanged.connect(this, [this](Authorisation status) {
    if (status == Authorisation::AUTHORISED) registerDevice();
  });
  push_.registered.connect(this, [this](const QString& deviceToken) { onRegistered(deviceToken); });
  push_.reported.connect(this, [](const QString& report) { debugLog("Push: " + report); });
  // Receiving a notification and tapping it take the same path.
  for (auto* signal : {&push_.notificationReceived, &push_.notificationSelected}) {
    signal->connect(this, [this](const QString& payload) { onPayload(payload); });
  }
}

void ExtPushNotification::registerDevice() {
  if (push_.isSupported()) push_.registerDevice();
}

void ExtPushNotification::onRegistered(const QString& deviceToken) {
  frontendModule.post("dtoken_update.php", {{"dtid", deviceToken}, {"os", toQText(CURRENT_PLATFORM)}});
  push_.cancelAllNotifications();
}

void ExtPushNotification::onPayload(const QString& payload) {
  const auto notification = notificationIn(payload);
  if (!notification) return debugLog("A push came with an unreadable payload");
  const auto type = fromQText<NotificationEventName>(jsonToText(notification->value("type")));
  // A move notice clears the notifications only while a match is open; otherwise they stay for the
  // user to see.
  if (type == NotificationEventName::YOUR_MOVE && frontendModule.activeChessModule) {
    push_.cancelAllNotifications();
  }
}

}  // namespace qelvar
