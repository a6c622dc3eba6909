// The entry of the benchmarks that run on a test device.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "assets.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  const QApplication application(argc, argv);
  qelvar::loadAssets();
  benchmark::RunSpecifiedBenchmarks();
}
