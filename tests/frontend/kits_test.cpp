// The kits screen: choosing a kit, and buying one.

#include "frontend/list_screen.h"
#include "support/app_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

constexpr auto kTitle = "CUSTOMIZE YOUR QELVAR CHESS KIT";
constexpr auto kQuestion = "Purchase Kit with your Coins?";
constexpr auto kNotice = "Sorry, you do not have enough coins.";
// The kit costs 5,000, so the 5,120 coins given by the fixture leave 120.
constexpr auto kCollectorBought = R"({"status": "success", "kit": "collector", "coins": 120})";

class Kits : public AppTest {
 protected:
  // Starts with the Classical Kit owned and the Collector's Kit affordable but not bought. The
  // look is a parameter so that the picture tests can run the same setup on both platforms.
  explicit Kits(Platform look = Platform::ANDROID) : AppTest(look) {
    signIn();
    answerStats(R"({"kit1_unlocked": 1, "coins": 5120})");
    navigate("Kits");
  }

  void orderCollectorKit() {
    tap("Collector's Kit");
    tap("Yes");
  }

  // Waits for the rows' colours to settle, then returns the numbers of the rows with a tinted
  // background. The kits screen must be open, because the list is used without a check. Row 0 is
  // the header, so the default kit is 1 and the Classical Kit 2.
  std::vector<int> tintedRows() {
    wait(500ms);
    std::vector<int> tinted;
    for (const ListRow* row : dynamic_cast<TouchList*>(find("list"))->rows()) {
      if (row->find("mc_bg")->tint().amount > 0) tinted.push_back(row->index);
    }
    return tinted;
  }
};

TEST_F(Kits, OnlyAnOwnedKitCanBeChosen) {
  EXPECT_THAT(tintedRows(), ElementsAre(1));
  // A price is shown for a kit not yet owned, so the 3,000 of the unlocked one must be missing.
  EXPECT_TRUE(shows("You Unlocked it!") && shows("5,000") && !shows("3,000"));
  tap("Classical Kit");
  tap("Collector's Kit");
  EXPECT_TRUE(shows(kQuestion));
  EXPECT_EQ(app->SETTINGS_CURRENT_KIT, KitType::ALTERNATE1);

  // Opened afresh, the screen has to mark the kit from the setting and not from the last tap.
  navigate("Kits");
  EXPECT_THAT(tintedRows(), ElementsAre(2));
  tap("Qelvar Kit (default)");
  EXPECT_THAT(tintedRows(), ElementsAre(1));
  EXPECT_EQ(app->SETTINGS_CURRENT_KIT, KitType::DEFAULT);
}

TEST_F(Kits, TheHeaderRowLeadsToTheSettingsHoweverTheScreenWasOpened) {
  // The screen is reached in three ways, from the menu, from the settings list and from the
  // header's figures, and its header row must lead to the settings each time.
  tap(kTitle);
  EXPECT_TRUE(shows("Sign Out") && !shows(kTitle));
  tap("list/Kits");
  EXPECT_TRUE(shows(kTitle));
  navigate("Home");
  tap("stats_wins");
  tap(kTitle);
  EXPECT_TRUE(shows("Sign Out"));
}

TEST_F(Kits, AQuestionThatIsDeclinedOrLeftAlonePostsNothing) {
  tap("Collector's Kit");
  tap("No");
  wait(1s);
  EXPECT_FALSE(shows(kQuestion));

  tap("Collector's Kit");
  wait(3s);
  // The tap hits the row behind the question and must neither open a second one nor restart the
  // time: 3 s + 4.9 s + 0.1 s make the eight seconds after which it goes.
  tapAt(find("Kit3Sample")->stageBounds().center() + QPointF(40, 0));  // beside the popup
  EXPECT_EQ(texts().count(kQuestion), 1);
  wait(4900ms);
  EXPECT_TRUE(shows(kQuestion));
  wait(100ms);
  EXPECT_FALSE(shows(kQuestion));
  EXPECT_EQ(countOf("kits.php"), 0);
}

TEST_F(Kits, ABoughtKitIsOwnedButNotYetInUse) {
  orderCollectorKit();
  EXPECT_EQ(sent("kits.php"), "usid=sid-7&a=get&k=collector");
  EXPECT_FALSE(shows(kQuestion));
  answer("kits.php", "get_kit", kCollectorBought);
  EXPECT_EQ(textOf("stats_coins"), "120");
  // Two rows now say so, the Classical Kit and the new one, while the tint stays on the default
  // kit until the user taps another.
  EXPECT_EQ(texts().count("You Unlocked it!"), 2);
  EXPECT_THAT(tintedRows(), ElementsAre(1));
  tap("Collector's Kit");
  EXPECT_EQ(app->SETTINGS_CURRENT_KIT, KitType::ALTERNATE2);
}

TEST_F(Kits, OnlyARefusalBringsTheNoticeWhichGoesByItselfOrOnOk) {
  orderCollectorKit();
  const QStringList before = texts();
  answer("kits.php", "get_kit", R"({"status": "pending", "kit": "collector", "coins": 1})");
  // An answer that is neither success nor failure changes nothing, not even the coins it names.
  EXPECT_EQ(texts(), before);

  for (const bool pressesOk : {true, false}) {
    // The coins in a refusal are ignored, as the texts must match the earlier ones once the notice
    // is gone. Without a tap it goes within four seconds.
    answer("kits.php", "get_kit", R"({"status": "failed", "kit": "collector", "coins": 1})");
    wait(2s);
    EXPECT_TRUE(shows(kNotice) && !shows("No"));
    pressesOk ? tap("OK") : wait(2s);
    EXPECT_EQ(texts(), before);
  }
  EXPECT_EQ(app->UNLOCKED_KIT2, 0);
}

TEST_F(Kits, AnAnswerAfterLeavingCountsAndOpensNothing) {
  orderCollectorKit();
  navigate("Settings");
  // Kept to compare the screen object itself, so that closing and reopening the settings would be
  // noticed too.
  const Screen* settings = app->activeScreen;
  answer("kits.php", "get_kit", kCollectorBought);
  EXPECT_EQ(app->UNLOCKED_KIT2, 1);
  EXPECT_EQ(textOf("stats_coins"), "120");
  EXPECT_EQ(app->activeScreen, settings);
  EXPECT_FALSE(shows(kTitle));
}

using KitsPictures = InBothLooks<Kits>;
QELVAR_IN_BOTH_LOOKS(KitsPictures);

TEST_P(KitsPictures, ShowEveryText) {
  inspect("kits");
  tap("Classical Kit");
  orderCollectorKit();
  // The status alone is enough for the notice, without a kit or coins in the answer.
  answer("kits.php", "get_kit", R"({"status": "failed"})");
  wait(1s);
  inspect("kits-refused");
  answer("kits.php", "get_kit", kCollectorBought);
  // The kit is owned by now, so this tap chooses it instead of asking, and the picture shows it in
  // use.
  tap("Collector's Kit");
  wait(1s);
  inspect("kits-owned");
}

}  // namespace
}  // namespace qelvar::test
