// Connects the app to the device's push notifications, for as long as it lives.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class ExtPushNotification : public QObject {
 public:
  // Sets the service up, and registers the device.
  explicit ExtPushNotification(FrontendModule& frontend);

  FrontendModule& frontendModule;

 private:
  void listen();
  void registerDevice();
  void onRegistered(const QString& deviceToken);
  void onPayload(const QString& payload);

  Push& push_;
};

}  // namespace qelvar
