// A seeded transport to a real server that delays, reorders, repeats and drops requests and answers.
#pragma once

#include <QRandomGenerator>

#include "support/device.h"
#include "support/server_link.h"

namespace qelvar::test {

// Transfers are made one at a time, so a seed always gives the same order.
class BadNetwork : public QObject {
 public:
  BadNetwork(const QString& serverUrl, quint32 seed) : link_(serverUrl), chance_(seed) {}

  // The device's requests go this way from now on; its chat and push do not.
  void carry(Device& device);
  // Advances the apps' time.
  void run(Duration duration);

 private:
  bool oneIn(int cases) { return chance_.bounded(cases) == 0; }
  void send(const FakeHttp::Call& call);
  void deliver(const HttpRequest& request, const Completion<HttpAnswer>& done);
  void sendBack(const HttpAnswer& answer, const Completion<HttpAnswer>& done);
  void later(Action action);

  ServerLink link_;
  QRandomGenerator chance_;
  std::multimap<Duration, Action> underWay_;
};

}  // namespace qelvar::test
