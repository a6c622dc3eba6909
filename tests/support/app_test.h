// The whole app on a device with fake services. The test plays the server.
#pragma once

#include "frontend/frontend_module.h"
#include "support/device.h"

namespace qelvar::test {

// Adds the entry of the current look to the stage.
FrontendModule* launchApp(Stage& stage, const Services& services, const BuildSettings& build);

// The JSON text of a frontend answer with the status "success"; `data` is JSON text too.
QString successText(const QString& cmd, const QString& data);

class AppTest : public DeviceTest {
 protected:
  static constexpr int kUserId = 7;

  explicit AppTest(Platform look = Platform::ANDROID);

  // Starts the app, with `build` and the fakes as they are by then.
  void launch();
  // From the start screen, which it launches if need be.
  void reachLogin();
  // Ends on the home screen, whose requests are still unanswered. The session id is "sid-" and the user id.
  void signIn(const QString& name = "kai", int userId = kUserId);
  void signOut();
  // Opens the sidebar, taps the entry with that label, and waits until the sidebar is away.
  void navigate(const QString& label);

  // Each answers the latest request to that script.
  void reply(const QString& script, const HttpAnswer& text);
  void answer(const QString& script, const QString& cmd, const QString& data) {
    reply(script, successText(cmd, data));
  }
  // Answers the home screen's two requests. `changedStats` is a JSON object whose keys replace the usual
  // ones.
  void answerStats(const QString& changedStats = "{}");
  // Waits for the next poll, and answers it with one event.
  void notify(const QString& eventName, const QString& eventData, int notificationId = 1);

  // The form of the latest request to that script, as "usid=sid-7&gid=3", without escapes.
  QString sent(const QString& script) const;
  int countOf(const QString& script) const { return static_cast<int>(http.callsTo(script).size()); }

  BuildSettings build;
  FrontendModule* app = nullptr;
};

}  // namespace qelvar::test
