// Push notifications.
#pragma once

#include <QString>

#include "runtime/services/service.h"
#include "runtime/signal.h"

namespace qelvar {

struct PushAction {
  QString title;
  QString identifier;
  QString icon;
  bool cancelsNotification = false;
  bool destructive = false;
};

struct PushCategory {
  QString identifier;
  std::vector<PushAction> actions;
};

struct PushOptions {
  bool sandboxMode = false;
  bool showWhileActive = false;
  std::vector<PushCategory> categories;
};

class Push : public Service {
 public:
  virtual void setUp(const PushOptions& options) = 0;
  virtual bool hasAuthorisation() const = 0;
  virtual void requestAuthorisation() = 0;
  virtual void registerDevice() = 0;
  virtual void cancelAllNotifications() = 0;

  Signal<Authorisation> authorisationChanged;
  // With the device token.
  Signal<const QString&> registered;
  // Each with the payload's JSON text.
  Signal<const QString&> notificationReceived;
  Signal<const QString&> notificationSelected;
  // In words, for the log: the other registration states, a chosen action, a selected group.
  Signal<const QString&> reported;
  Signal<const QString&> failed;
};

}  // namespace qelvar
