/*
 * Sends a request and, while it is lost, sends it again after a pause. A success, a refusal, a
 * newer request about the same game or a passed deadline ends the repeats.
 */
#include "frontend/courier.h"

#include "runtime/log.h"

namespace qelvar {

void Courier::deliver(int gameId, Attempt attempt) {
  run({gameId, ++latestErrands_[gameId], scheduler().now() + kPatience, std::move(attempt)});
}

void Courier::run(const Errand& errand) {
  if (errand.number != latestErrands_[errand.gameId]) return;
  if (scheduler().now() > errand.deadline) {
    return debugLog(QStringLiteral("Gave up a request about game %1").arg(errand.gameId));
  }
  const auto repeatIfLost = [this, errand](RequestOutcome outcome) {
    // The errand is copied with its deadline, so repeats do not extend it.
    if (outcome == RequestOutcome::LOST) scheduler().after(this, kPause, [this, errand] { run(errand); });
  };
  errand.attempt({this, repeatIfLost});
}

}  // namespace qelvar
