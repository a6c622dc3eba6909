// Memory stays flat however long the app is used.

#include <QPixmapCache>
#include <QThreadPool>
#include <iostream>

#include <malloc.h>

#include "frontend/screen.h"
#include "journeys/stress/odd_records.h"
#include "support/app_test.h"
#include "support/match_player.h"
#include "support/match_records.h"
#include "support/real_server.h"

// Qt's hooks for debugging tools, and the count of AddressSanitizer, which replaces the C library's heap.
extern quintptr Q_CORE_EXPORT qtHookData[];                                 // NOLINT
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace qelvar::test {
namespace {

// Counts the QObjects, and so the clips, tweens and inputs, that are made and not deleted while it lives.
class ObjectCount {
 public:
  ObjectCount() {
    qtHookData[kAdded] = reinterpret_cast<quintptr>(+[](QObject*) { ++alive; });
    qtHookData[kRemoved] = reinterpret_cast<quintptr>(+[](QObject*) { --alive; });
  }
  ~ObjectCount() { qtHookData[kAdded] = qtHookData[kRemoved] = 0; }

  static inline std::atomic<int> alive;

 private:
  enum Hook { kAdded = 3, kRemoved = 4 };
};

// The C library counts the small blocks that it keeps for reuse as in use. Full, that cache is always the
// same.
void fillAllocatorCache() {
  constexpr size_t kLargestCached = 1032;
  for (size_t size = 8; size <= kLargestCached; size += 16) {
    std::array<void* volatile, 16> blocks{};
    for (auto& block : blocks) block = malloc(size);
    for (auto& block : blocks) free(block);
  }
}

qint64 heapInUse() {
  if (__sanitizer_get_current_allocated_bytes) return qint64(__sanitizer_get_current_allocated_bytes());
  fillAllocatorCache();
  return qint64(mallinfo2().uordblks + mallinfo2().hblkhd);
}

class Memory : public AppTest {
 protected:
  Memory() { signIn(); }

  // `step` repeats itself after `period` calls. The first two periods fill the caches and the kept screens.
  void expectFlat(int steps, int period, const std::function<void(int)>& step) {
    constexpr qint64 kMostGrowth = 131'072;  // Qt's tables alone vary by some 50,000 from run to run
    const auto run = [&](int count) {
      for (int number = 0; number < count; ++number) {
        step(number);
        if (number < period) stage.toImage();
        tidyUp();
      }
      wait(1min);
      tidyUp();
      QPixmapCache::clear();                         // it has a limit of its own
      QThreadPool::globalInstance()->waitForDone();  // ends the threads on which Qt converts pictures
      return std::pair<int, qint64>(ObjectCount::alive, heapInUse());
    };
    const ObjectCount count;
    const auto [objectsBefore, heapBefore] = run(2 * period);
    const auto [objects, heap] = run(steps);
    std::cout << "Grew by " << objects - objectsBefore << " objects and " << heap - heapBefore << " bytes\n";
    EXPECT_EQ(objects, objectsBefore);
    EXPECT_LT(heap - heapBefore, kMostGrowth);
  }

 private:
  void tidyUp() {
    settle();  // the scene keeps lists until the event loop has turned
    http.calls.clear();
    sound.played.clear();
    vibration.durations.clear();
    cloud.events.clear();
    storage.transfers.clear();
    chat.subscribers.clear();
  }
};

TEST_F(Memory, StaysFlatOver200MatchesOpenedAndLeft) {
  ServerMatchGameDataVO record = recordOf();
  const auto gameData = [&] { return toJsonText(QJsonObject{{"gameInfo", toJson(record)}}); };
  const std::function<void()> openings[] = {
      [&] { app->startMatch({.GAME_MODE = GameMode::BLITZ, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE}); },
      [&] { app->startMatch({.GAME_MODE = GameMode::CLASSIC, .NETWORK_GAME_MODE = NetworkGameMode::CPU}); },
      [&] { app->startMatch({.GAME_MODE = GameMode::_24, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE}); },
      [&] {
        ++record.game_id;
        record.game_over = 0;
        app->requestGame(record.game_id);
        answer("load_game.php", "loadGame", gameData());
      }};
  MatchPlayer player(*this);
  expectFlat(200, std::size(openings), [&](int number) {
    openings[number % std::size(openings)]();
    player.play("g1f3=J");
    if (player.match().isOnline()) {
      record.game_over = 1;
      app->getGameUpdate(record.game_id);
      answer("get_game_update.php", "gameInfo", gameData());
    }
    tap(*player.match().screen().mc_home_icon);
    ASSERT_FALSE(player.shownMatch());
    answerStats();
  });
}

TEST_F(Memory, StaysFlatOver1000ScreenChanges) {
  const QStringList entries{"Play Online", "Play Offline", "Games", "Friends",  "Club",
                            "Rankings",    "Tutorials",    "Kits",  "Settings", "Home"};
  const QString players = R"([{"user_id": 8, "username": "Mia"}])";
  expectFlat(1000, static_cast<int>(entries.size()), [&](int number) {
    const QString& entry = entries[number % entries.size()];
    navigate(entry);
    if (entry == "Home") answerStats();
    if (entry == "Club") answer("club.php", "my_invites", "{}");
    if (entry == "Friends") {
      answer("friend_requests.php", "friend_requests", R"({"requests": )" + players + '}');
    }
    if (entry == "Rankings") answer("get_rankings.php", "rankings", R"({"rankings": )" + players + '}');
  });
}

}  // namespace
}  // namespace qelvar::test
