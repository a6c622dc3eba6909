// Seeded chance, and the rounds of a seeded test.
#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

namespace qelvar::test {

class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  int below(qsizetype limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int chances) { return below(chances) == 0; }
  auto pick(const auto& choices) { return *std::next(std::begin(choices), below(std::ssize(choices))); }

 private:
  std::mt19937 random_;
};

// QELVAR_FUZZ_COUNT, which makes a run longer than its `usual` length.
int fuzzCount(int usual);

// Plays rounds, from the seed QELVAR_FUZZ_SEED upwards, until their events add up to `count` or one fails. A
// round returns how many it had. Each seed is printed first, so that a crash names its round too.
void playRounds(int count, const std::function<int(unsigned seed)>& round);

}  // namespace qelvar::test
