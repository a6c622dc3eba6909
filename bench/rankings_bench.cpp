// Times a ranking of 100 players, each with a photo and a flag, at the Android stage's size.
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include "frontend/screen.h"
#include "runtime/images.h"
#include "runtime/touch_list.h"
#include "support/app_test.h"
#include "widgets/user_files.h"

namespace qelvar::test {
namespace {

constexpr int kPlayers = 100;

// As grainy as a photograph, which is what makes a JPEG slow to decode.
QImage grainyPhoto() {
  QImage photo(160, 213, QImage::Format_RGB32);
  QRandomGenerator random(1);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x) {
      const int grain = random.bounded(24);
      photo.setPixel(x, y, qRgb(x + grain, y + grain, 120 + grain));
    }
  }
  return photo;
}

class Phone : public AppTest {
 public:
  Phone() {
    const QByteArray photo = encodeJpeg(grainyPhoto(), kUserFileJpegQuality);
    const QByteArray flag =
        encodeJpeg(loadImageAsset("assets/flags/flag-of-Brazil.png"), kUserFileJpegQuality);
    QJsonArray players;
    for (int id = 1; id <= kPlayers; ++id) {
      players.append(QJsonObject{{"user_id", id},
                                 {"username", QStringLiteral("Player_%1").arg(id)},
                                 {"skill_rating", 2000 - 7 * id},
                                 {"level", 20 - id / 6}});
      storage.files[photoPathOf(id)] = photo;
      storage.files[flagPathOf(id)] = flag;
    }
    rankings_ = toJsonText(QJsonObject{{"ranking_period", "All Time"}, {"rankings", players}});
    signIn();
    answerStats();
    paintFrame();
  }

  void closeScreen() {
    app->activeScreen->killScreen();
    wait(0ms);
  }

  // The storage answers at once, so all 200 pictures arrive before the first frame.
  void openRankings() {
    app->showRankingsScreen();
    answer("get_rankings.php", "rankings", rankings_);
    paintFrame();
  }

  // The whole stage, which is more than a window repaints.
  void paintFrame() {
    wait(kFrameTime);
    QPainter painter(&frame_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    stage.render(&painter);
  }

  TouchList& list() { return *app->activeScreen->find<TouchList>("list"); }

 private:
  void TestBody() override {}

  QString rankings_;
  QImage frame_{metrics().stage.toSize(), QImage::Format_RGB32};
};

void openRankings(benchmark::State& state) {
  state.SetLabel("goal: under 100");
  Phone phone;
  for (auto _ : state) {
    state.PauseTiming();
    phone.closeScreen();
    state.ResumeTiming();
    phone.openRankings();
  }
}
BENCHMARK(openRankings)->Unit(benchmark::kMillisecond);

// One brisk pass from top to bottom, so that every row is painted for its first time.
void scrollFrame(benchmark::State& state) {
  state.SetLabel("goal: under 8");
  constexpr qreal kStep = 20;
  Phone phone;
  phone.closeScreen();
  phone.openRankings();
  TouchList& list = phone.list();
  for (auto _ : state) {
    list.scrollTo(list.scrollOffset() + kStep);
    phone.paintFrame();
  }
}
BENCHMARK(scrollFrame)->Unit(benchmark::kMillisecond)->Iterations(230);

}  // namespace
}  // namespace qelvar::test
