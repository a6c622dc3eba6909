// Times the CPU's strongest choice, which has one frame (16 ms), and move generation alone.
#include <benchmark/benchmark.h>

#include "rules/fen.h"
#include "rules/perft.h"
#include "rules/search.h"

namespace qelvar::rules {
namespace {

// Crowded middle games with all four special units out.
constexpr std::string_view kClosed = "r1bqk2r/ppp1jppp/2n2t2/3pP3/1b1P4/2N2J2/PPPT1PPP/R1BQK2R b KQkq -";
constexpr std::string_view kOpen = "r3k2r/pbpq1pbp/1pn2np1/t2pp2j/J2PP2T/1PN2NP1/PBPQ1PBP/R3K2R b KQkq -";

void level4Choice(benchmark::State& state, std::string_view text) {
  state.SetLabel("goal: under 16");
  const Fen fen = parseFen(text).value();
  for (auto _ : state) benchmark::DoNotOptimize(chooseMove(fen.position, 4, [](int) { return 0; }));
}
BENCHMARK_CAPTURE(level4Choice, closed, kClosed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(level4Choice, open, kOpen)->Unit(benchmark::kMillisecond);

void moveSequences(benchmark::State& state, std::string_view text, int depth) {
  const Fen fen = parseFen(text).value();
  std::int64_t sequences = 0;
  for (auto _ : state) sequences += perft(fen.position, fen.toMove, depth);
  state.SetItemsProcessed(sequences);
}
BENCHMARK_CAPTURE(moveSequences, start, kStartFen, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(moveSequences, open, kOpen, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvar::rules

BENCHMARK_MAIN();
