// The services that are a line or two on a desktop.
#pragma once

#include "runtime/services/cloud.h"
#include "runtime/services/device.h"

namespace qelvar {

class DesktopSharing : public Sharing {
 public:
  void copyText(const QString& text) override;
  void openLink(const QUrl& link) override;
};

class NoVibration : public Vibration {
 public:
  bool isSupported() const override { return false; }
  void vibrate(int /*duration*/, const std::vector<int>& /*pattern*/, int /*repeat*/) override {}
};

// Sign-in and crash reports are lines in the debug log; nothing leaves the machine.
class LoggedAuth : public CloudAuth {
 public:
  bool isSupported() const override { return true; }
  std::optional<QString> currentUser() const override { return user_; }
  bool signInAnonymously(Completion<bool> done) override;

 private:
  std::optional<QString> user_;
};

class LoggedCrashReports : public Service {
 public:
  void initialise() override;
  bool isSupported() const override { return true; }
};

}  // namespace qelvar
