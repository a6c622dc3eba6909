/*
 * Queues each request and each answer under the time it is due, and run() releases them by moving
 * the clock from one due time to the next. Random draws decide the delays and which transfers fail
 * or are queued twice, so adding or reordering a draw changes what a seed plays.
 */
#include "journeys/bad_network.h"

#include "support/real_server.h"

namespace qelvar::test {

void BadNetwork::carry(Device& device) {
  device.http.forward = [this](const FakeHttp::Call& call) { send(call); };
}

void BadNetwork::run(Duration duration) {
  const Duration end = scheduler().now() + duration;
  while (!underWay_.empty() && underWay_.begin()->first <= end) {
    const auto next = underWay_.extract(underWay_.begin());
    // An action can be due before the present time if the clock moved on outside this loop; it
    // then runs at once, as the clock is not turned back.
    scheduler().advanceTo(std::max(next.key(), scheduler().now()));
    next.mapped()();
    settle();
  }
  scheduler().advanceTo(end);
}

void BadNetwork::send(const FakeHttp::Call& call) {
  if (oneIn(6)) return later([call] { call.done(std::nullopt); });
  later([this, call] { deliver(call.request, call.done); });
  // Nobody reads the answer to a copy.
  if (oneIn(6)) later([this, call] { deliver(call.request, {}); });
}

void BadNetwork::deliver(const HttpRequest& request, const Completion<HttpAnswer>& done) {
  link_.http.load(request, {this, [this, done](const HttpAnswer& answer) { sendBack(answer, done); }});
}

void BadNetwork::sendBack(const HttpAnswer& answer, const Completion<HttpAnswer>& done) {
  // The server has already handled the request here, so the device is told of a failure although
  // the request took effect.
  if (oneIn(6)) return later([done] { done(std::nullopt); });
  later([done, answer] { done(answer); });
  if (oneIn(6)) later([done, answer] { done(answer); });
}

void BadNetwork::later(Action action) {
  const Duration longest = oneIn(4) ? 12s : 400ms;
  underWay_.emplace(scheduler().now() + Duration(chance_.bounded(static_cast<int>(longest.count()))),
                    std::move(action));
}

}  // namespace qelvar::test
