// The whole app on a device that talks to a real server, and the steps that every journey takes.
#pragma once

#include "support/app_test.h"
#include "support/match_player.h"
#include "support/real_server.h"

namespace qelvar::test {

// The phones of one test must share their look. Destroying one closes its app.
class ConnectedPhone : public Device, public MatchPlayer {
 public:
  explicit ConnectedPhone(const RealServer& server, Platform look = Platform::ANDROID);

  [[nodiscard]] testing::AssertionResult comesToShow(const QString& target);
  // From the start screen.
  void awaitLogin();
  // From the start screen to the new user's home screen, with its figures filled in.
  void signUp(const QString& name, const QString& password = "open sesame");
  // The same for a user of `RealServer::addUser`, and much quicker.
  void signIn(const QString& name);
  // Opens the sidebar, taps the entry with that label, and waits until the sidebar is away.
  void navigate(const QString& label);

  FrontendModule* const app;
};

}  // namespace qelvar::test
