#include "support/connected_phone.h"

namespace qelvar::test {

ConnectedPhone::ConnectedPhone(const RealServer& server, Platform look)
    : Device(look, server.url()), app(launchApp(stage, services, {.LOGIN = server.url(), .FRONTEND = server.url()})) {}

bool ConnectedPhone::comesToShow(const QString& target) {
  return eventually([&] { return shows(target); });
}

void ConnectedPhone::awaitLogin() {
  ASSERT_TRUE(comesToShow("Log In"));
  waitOnline(1s);
}

void ConnectedPhone::signUp(const QString& name, const QString& password) {
  awaitLogin();
  tap("Create Account");
  for (const QString& entry : QStringList{name, password, password, name.toLower() + "@example.com"}) {
    type(entry);
    key(Qt::Key_Tab);
  }
  tap("Sign Up");
  ASSERT_TRUE(comesToShow("rank_icon"));
}

void ConnectedPhone::navigate(const QString& label) {
  tap("mc_menu_icon");
  waitOnline(1s);
  tap("sidebar/" + label);
  waitOnline(1s);
}

}  // namespace qelvar::test
