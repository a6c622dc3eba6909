// Repeats a request about a game until the server answers it, so that a bad connection loses no move.
#pragma once

#include "runtime/signal.h"

namespace qelvar {

enum class RequestOutcome {
  SUCCESS,
  REFUSED,  // answered, with another status
  LOST,     // no answer, or none that can be read
};

class Courier : public QObject {
 public:
  static constexpr Duration kPause = 3s;
  static constexpr Duration kPatience = 10min;

  // Sends the request once.
  using Attempt = std::function<void(Completion<RequestOutcome>)>;

  // From now on, no earlier request about that game is repeated.
  void deliver(int gameId, Attempt attempt);

 private:
  struct Errand {
    int gameId;
    int number;
    Duration deadline;
    Attempt attempt;
  };

  void run(const Errand& errand);

  std::map<int, int> latestErrands_;  // by game
};

}  // namespace qelvar
