// The chat of an online match.

#include <QRegularExpression>

#include "chessgame_module/chat/chat_bubble.h"
#include "chessgame_module/match_test.h"

namespace qelvar::test {
namespace {

constexpr char kNode[] = "chats/game-chat/gid57";

struct Chat : MatchTest {
  void openChat() {
    tap("mc_chatmenu_icon");
    wait(100ms);
  }
  void say(const QString& message) {
    fill("mc_chat_input_nt", message);
    tap("mc_send_button");
  }
  void hear(const QString& message) {
    chat.push(kNode, {message, kBlackUserId, "BOB", "black"});
    wait(0ms);
  }
  QStringList bubbles() { return textsOf(*find("mc_chat_interface")).filter(QRegularExpression("^[a-z]+$")); }
};

TEST_F(Chat, EveryMessageShowsOnceAndOnlyANewOneRaisesTheBadge) {
  hear("old");
  open(recordOf());
  wait(1s);
  EXPECT_THAT(cloud.events, ElementsAre("chat_opened"));
  EXPECT_FALSE(shows("mc_chat_interface") || shows("mc_notification_icon"));
  hear("new");
  EXPECT_TRUE(shows("mc_notification_icon"));

  openChat();
  say("one");
  hear("crossing");
  fill("mc_chat_input_nt", "two");
  key(Qt::Key_Return);
  EXPECT_THAT(bubbles(), ElementsAre("old", "new", "one", "crossing", "two"));
  EXPECT_FALSE(shows("mc_notification_icon"));
  EXPECT_TRUE(dynamic_cast<ChatInterfaceChatBubbleA*>(find("one")->parentClip()));
  EXPECT_TRUE(dynamic_cast<ChatInterfaceChatBubbleB*>(find("crossing")->parentClip()));

  tap("mc_home_icon");
  EXPECT_FALSE(chat.subscribers.begin()->second);
}

TEST_F(Chat, AMessageNamesItsSenderAndHasThirtyCharactersAtMost) {
  open(recordOf(), BLACK);
  openChat();
  say(QString(40, 'x'));
  EXPECT_THAT(chat.nodes[kNode],
              ElementsAre(testing::FieldsAre(QString(30, 'x'), kBlackUserId, "ALICE", "black", testing::_)));
}

TEST_F(Chat, WithoutTheCloudItOnlyEmptiesItsInput) {
  cloud.supported = false;
  open(recordOf());
  tap("mc_chatmenu_icon");
  tap("mc_close_button");  // before its input is there
  openChat();
  say("anyone");
  EXPECT_THAT(bubbles(), IsEmpty());
  EXPECT_THAT(chat.nodes, IsEmpty());
  EXPECT_THAT(cloud.events, IsEmpty());
}

TEST(AgeLabel, CountsInTheLargestUnitThatTheAgeExceeds) {
  const std::pair<Duration, const char*> ages[] = {
      {-5s, "Just Now"},       {60999ms, "Just Now"}, {90s, "1min ago"},      {3600s, "60min ago"},
      {3601s, "1hour(s) ago"}, {48h, "2day(s) ago"},  {169h, "1week(s) ago"}, {60 * 168h, "60week(s) ago"},
  };
  for (const auto& [age, label] : ages) EXPECT_EQ(ageLabel(age), label);
}

}  // namespace
}  // namespace qelvar::test
