// Times what a player waits for in a match, at the Android stage's size.
#include <QPainter>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include "support/fake_host.h"
#include "support/match_player.h"

namespace qelvar::test {
namespace {

// Both sides with both units out, and a move list that has begun to scroll.
constexpr char kOpening[] = "e2e4 e7e5 g1f3=J b8c6=T f1c4=T g8f6=J d2d3 f8c5";

struct Table : HandDrivenTime, Device {
  Table() {
    openMatch();
    player.play(kOpening);
  }

  void openMatch() {
    host.startMatch({.GAME_MODE = GameMode::CLASSIC, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE});
  }

  // The whole stage, which is more than a window repaints.
  void paintFrame() {
    wait(kFrameTime);
    QPainter painter(&frame);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    stage.render(&painter);
  }

  // So that no clock runs out, however long a benchmark takes.
  void windClocks() { player.match().whiteTotalTime = player.match().blackTotalTime = 600; }

  FakeHost host{*this};
  MatchPlayer player{*this};
  QImage frame{metrics().stage.toSize(), QImage::Format_RGB32};
};

void dragFrame(benchmark::State& state) {
  state.SetLabel("goal: under 4");
  Table table;
  const QPointF from = table.player.centreOfSquare("c1");
  const QPointF way = table.player.centreOfSquare("h6") - from;
  table.stage.touchBegin(0, from);
  int step = 0;
  for (auto _ : state) {
    table.windClocks();
    table.stage.touchMove(0, from + way * (step++ % 60) / 60);
    table.paintFrame();
  }
}
BENCHMARK(dragFrame)->Unit(benchmark::kMillisecond);

void flipFrame(benchmark::State& state) {
  state.SetLabel("goal: under 16");
  Table table;
  ChessGameModule& match = table.player.match();
  for (auto _ : state) {
    table.windClocks();
    if (match.screen().mc_board_layer->rotation() == match.orientation()) match.flipBoardTo();
    table.paintFrame();
  }
}
BENCHMARK(flipFrame)->Unit(benchmark::kMillisecond);

void turnChange(benchmark::State& state) {
  state.SetLabel("goal: under 1");
  Table table;
  ChessGameModule& match = table.player.match();
  for (auto _ : state) {
    match.passTurn();
    state.PauseTiming();
    table.windClocks();
    wait(2s);
    state.ResumeTiming();
  }
}
BENCHMARK(turnChange)->Unit(benchmark::kMillisecond)->Iterations(1000);

// Up to its first frame, with none of its art rasterised yet.
void openMatch(benchmark::State& state) {
  state.SetLabel("goal: under 50");
  Table table;
  for (auto _ : state) {
    QPixmapCache::clear();
    table.openMatch();
    table.paintFrame();
  }
}
BENCHMARK(openMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelvar::test
