// A real qelvar-server process for journeys, and waiting for it while the app's time stays hand-driven.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "runtime/scheduler.h"

namespace qelvar::test {

// On a free port, with an empty database. Give its `url` to a Device.
class RealServer {
 public:
  RealServer() { start(); }
  ~RealServer();
  RealServer(const RealServer&) = delete;
  RealServer& operator=(const RealServer&) = delete;

  // Ends in "/services/".
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/services/").arg(port_); }

  // As by kill -9. It starts again on the same port and data.
  void kill();
  void start();

  // Adds an account with `kPassword`, whose hash is cheap to check. Returns the user's id.
  int addUser(const QString& name) const;
  static constexpr char kPassword[] = "secret";

  // Runs a statement on the server's database. Returns the first value of its first row, if it has one.
  QString sql(const QString& statement) const;

 private:
  QTemporaryDir data_;
  QProcess process_;
  int port_ = 0;
};

// Lets the transfers of every device finish and their answers be handled. No app time passes.
void settle();
// Advances the app's time in small steps, settling after each.
void waitOnline(Duration duration);
// Does the same until the condition holds, or `limit` has passed. Returns whether it held.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Duration limit = 20s);

}  // namespace qelvar::test
