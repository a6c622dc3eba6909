/*
 * Reads the settings of a seeded run from the environment and plays rounds with rising seeds until
 * enough events are counted or a test fails.
 */
#include "journeys/stress/dice.h"

#include <iostream>

#include <gtest/gtest.h>

namespace qelvar::test {
namespace {

// A variable that is set but is no number counts as 0, so an unreadable QELVAR_FUZZ_COUNT plays no
// round.
int setting(const char* name, int usual) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

}  // namespace

int fuzzCount(int usual) { return setting("QELVAR_FUZZ_COUNT", usual); }

void playRounds(int count, const std::function<int(unsigned)>& round) {
  int done = 0;
  for (int seed = setting("QELVAR_FUZZ_SEED", 1); done < count && !testing::Test::HasFailure(); ++seed) {
    std::cout << "QELVAR_FUZZ_SEED=" << seed << ", after " << done << std::endl;
    done += round(seed);
  }
  std::cout << done << " in all" << std::endl;
}

}  // namespace qelvar::test
