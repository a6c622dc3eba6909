/*
 * Takes a user's steps against a real server, whose answers come in their own time, so the steps
 * wait for something to show instead of answering requests. Both signUp and signIn begin with
 * awaitLogin and end once "rank_icon" shows. An ASSERT leaves only the method it stands in: after
 * a failure in awaitLogin the caller still goes on.
 */
#include "support/connected_phone.h"

namespace qelvar::test {

// The Device base is built first, so its stage and services exist when launchApp uses them.
ConnectedPhone::ConnectedPhone(const RealServer& server, Platform look)
    : Device(look, server.url()),
      MatchPlayer(static_cast<Device&>(*this)),
      app(launchApp(stage, services, {.LOGIN = server.url(), .FRONTEND = server.url()})) {}

testing::AssertionResult ConnectedPhone::comesToShow(const QString& target) {
  if (eventually([&] { return shows(target); })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << target.toStdString() << " is not among "
                                     << texts().join(" | ").toStdString();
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

void ConnectedPhone::signIn(const QString& name) {
  awaitLogin();
  fill("username", name);
  fill("password", RealServer::kPassword);
  tap("Log In");
  ASSERT_TRUE(comesToShow("rank_icon"));
}

void ConnectedPhone::navigate(const QString& label) {
  tap("mc_menu_icon");
  waitOnline(1s);
  tap("sidebar/" + label);
  waitOnline(1s);
}

}  // namespace qelvar::test
