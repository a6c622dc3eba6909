// Saving up for a kit and playing with it, through real touches and against a real server.

#include "chessgame_module/ui/pawn_promotion_popup.h"
#include "chessgame_module/ui/special_unit_screen.h"
#include "support/connected_phone.h"

namespace qelvar::test {
namespace {

using testing::UnorderedElementsAre;

// The drawings of Jets and Tanks that show in the clip.
QStringList unitDrawingsIn(const Clip& clip) {
  // Walks the clip and its visible descendants. The visibility of the clip passed in is not
  // checked, only that of its children, so a hidden branch below it is left out.
  QStringList paths;
  const auto* art = dynamic_cast<const Art*>(&clip);
  if (art && (art->path().contains("-jet") || art->path().contains("-tank"))) paths << art->path();
  for (const Clip* child : clip.childClips()) {
    if (child->isVisible()) paths << unitDrawingsIn(*child);
  }
  return paths;
}

class NewKit : public testing::Test, private HandDrivenTime {
 protected:
  void orderClassicalKit() {
    phone.tap("stats_wins");
    phone.tap("Classical Kit");
    phone.tap("Yes");
    settle();
  }

  void startGame() {
    phone.navigate("Play Offline");
    phone.tap("Classic");
    waitOnline(2s);
  }

  RealServer server;
  ConnectedPhone phone{server};
};

TEST_F(NewKit, IsRefusedThenEarnedBoughtAndPlayedWith) {
  phone.signUp("Morgana");
  // This is 50 short of the price of 3,000, so the first order has to be refused.
  server.sql("UPDATE users SET coins = 2950");
  orderClassicalKit();
  EXPECT_TRUE(phone.shows("Sorry, you do not have enough coins.") && phone.shows("3,000"));

  FakeAdUnit& video = phone.adverts.rewardedVideo;
  video.ready = true;
  startGame();
  // The shortest possible checkmate, which brings up the end of the game and with it the offer to
  // earn coins.
  phone.play("f2f3 e7e5 g2g4 d8h4");
  waitOnline(5s);
  phone.tap("Earn Coins");
  waitOnline(1s);
  ASSERT_EQ(video.showings, 1);
  // The reward lifts 2,950 coins to 3,050, which pays for the kit and leaves 50.
  video.rewarded(100, "coins");
  video.closed();
  ASSERT_TRUE(phone.comesToShow("3050"));

  orderClassicalKit();
  EXPECT_TRUE(phone.shows("You Unlocked it!"));
  EXPECT_EQ(phone.textOf("stats_coins"), "50");
  phone.navigate("Home");  // which asks the server again what is owned
  phone.navigate("Kits");
  phone.tap("Classical Kit");

  const auto jet = "pieces/white-jet-alternate1";
  const auto tank = "pieces/white-tank-alternate1";
  startGame();
  // The Jet appears on a2, which the pawn leaves, and is the only unit on the board. The pawn then
  // captures its way to a7 while Black mostly pushes the h-pawn, so that its next capture on b8 is
  // a promotion.
  phone.play("a2a4=J b7b5 a4b5 h7h6 b5b6 h6h5 b6a7 h5h4");
  EXPECT_THAT(unitDrawingsIn(*phone.match().chessboard->view), UnorderedElementsAre(jet));
  phone.makeMove("a7b8");
  waitOnline(1s);
  ASSERT_TRUE(phone.match().activePromotionPopup);
  EXPECT_THAT(unitDrawingsIn(*phone.match().activePromotionPopup), UnorderedElementsAre(jet, tank));

  // A fresh game is needed to see the other chooser, which a knight's first move opens.
  startGame();
  phone.makeMove("g1f3");
  waitOnline(1s);
  ASSERT_TRUE(phone.match().activeDeployPopup);
  EXPECT_THAT(unitDrawingsIn(*phone.match().activeDeployPopup), UnorderedElementsAre(jet, tank));
}

}  // namespace
}  // namespace qelvar::test
