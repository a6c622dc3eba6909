/*
 * Runs the server as a child process and keeps a test's simulated time in step with real network
 * traffic. Starting blocks until the server prints its address, from which the port is read. The
 * waiting functions alternate between advancing app time and settling, which pumps Qt's events
 * until no device has a reply pending.
 */
#include "support/real_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>
#include <QThread>
#include <csignal>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/prctl.h>

#include "support/device.h"
#include "support/server_link.h"

namespace qelvar::test {
namespace {

constexpr Duration kStep = 100ms;
constexpr int kBusyTimeoutMs = 5000;

// Replies released with deleteLater are sent their deletion here explicitly, since processEvents
// alone may leave them alive and they would still count as busy transfers.
void pumpEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  wait(0ms);
}

}  // namespace

RealServer::~RealServer() {
  // After kill() there is no exit status to judge.
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  EXPECT_TRUE(process_.waitForFinished() && process_.exitStatus() == QProcess::NormalExit &&
              process_.exitCode() == 0)
      << "the server did not stop cleanly";
}

void RealServer::start() {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.setChildProcessModifier(
      [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });  // a crashed test leaves none behind
  // The port is 0 at first, which leaves the choice to the system; a restart passes the port that
  // was read the first time.
  process_.start(QELVAR_SERVER_PROGRAM, {"--port", QString::number(port_), "--data", data_.path()});
  while (!process_.canReadLine()) ASSERT_TRUE(process_.waitForReadyRead()) << "the server did not start";
  port_ = QUrl(QString::fromUtf8(process_.readLine()).trimmed().section(' ', -1)).port();
}

void RealServer::kill() {
  process_.kill();
  // Waits for the process to be gone, so that start() can use the same process object again.
  process_.waitForFinished();
}

int RealServer::addUser(const QString& name) const {
  constexpr char kHash[] =
      "$argon2id$v=19$m=8,t=1,p=1$Pb3yLOjbOcl9ok1C/+u2fg$t1AwsmlHCfjR7w+fdb/2LCEw/6fknGL3wwUerkemE1I";
  sql(QStringLiteral("INSERT INTO users (name, name_key, password_hash) VALUES ('%1', lower('%1'), '%2')")
          .arg(name, kHash));
  return sql("SELECT max(id) FROM users").toInt();
}

QString RealServer::sql(const QString& statement) const {
  const SQLite::Database database(data_.filePath("qelvar.db").toStdString(), SQLite::OPEN_READWRITE,
                                  kBusyTimeoutMs);
  SQLite::Statement query(database, statement.toStdString());
  // A statement without a result row, such as an INSERT, gives a null text.
  return query.executeStep() ? QString::fromUtf8(query.getColumn(0).getText()) : QString();
}

void settle() {
  const QDeadlineTimer deadline(30s);
  for (pumpEvents(); ServerLink::anyIsBusy(); pumpEvents()) {
    ASSERT_FALSE(deadline.hasExpired()) << "a transfer hangs";
    QThread::usleep(200);
  }
}

void waitOnline(Duration duration) {
  settle();
  for (Duration left = duration; left > 0ms; left -= kStep) {
    // The last step is cut to what is left: 250 ms pass as 100, 100 and 50.
    wait(std::min(left, kStep));
    settle();
  }
}

bool eventually(const std::function<bool()>& condition, Duration limit) {
  settle();
  for (Duration waited{}; !condition(); waited += kStep) {
    if (waited >= limit) return false;
    // The division gives whole seconds, so the first ten steps do not sleep, the next ten sleep 1
    // ms each, and so on up to 19 ms under the default limit.
    QThread::msleep(waited / 1s);  // nothing tells when a socket's message is on its way, so give it time
    waitOnline(kStep);
  }
  return true;
}

}  // namespace qelvar::test
