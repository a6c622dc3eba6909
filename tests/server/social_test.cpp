/*
 * Checks friendships, clubs and rankings through the same scripts that a player's app calls, with
 * one player's action and then the other's lists and events. Requests and invites stay pending
 * until they are accepted or declined, and repeats are expected to leave no second entry. Ids
 * count up from 1 in order of creation, so the tests name users, clubs and invites by number, and
 * reordering the setup would break those numbers.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

// Shorthands for the `club` script, which takes its action as a field, and for the lists of
// pending invites and friend requests.
class Social : public ServiceTest {
 protected:
  static json::value club(const Player& player, const char* action, const Fields& fields = {}) {
    return player.ask("club", with(fields, {{"a", action}}));
  }
  // Gives each club the same tag and location, so the tests tell clubs apart by name or id.
  static ClubId found(const Player& player, const char* name) {
    return club(player, "reg", {{"cn", name}, {"ct", "TAG"}, {"cl", "UK"}}).as_int64();
  }
  static json::value invitesOf(const Player& player) { return club(player, "my_invites").at("requests"); }
  static json::value requestsTo(const Player& player) { return player.ask("friend_requests").at("requests"); }
};

TEST_F(Social, FriendRequestsSentTwiceOrCrossingMakeOneFriendship) {
  kai.ask("friend_send_request", {{"uid", mia.id}});
  kai.ask("friend_send_request", {{"uid", mia.id}});
  mia.ask("friend_send_request", {{"uid", kai.id}});
  EXPECT_THAT(
      mia.ask("get_notifications").as_array(),
      ElementsAre(Has({{"event_name", "new_friend_request"}, {"event_data", R"({"username":"Kai"})"}})));
  EXPECT_EQ(requestsTo(mia), R"([{"user_id": 1, "username": "Kai"}])"_json);
  // Requests that cross do not make a friendship by themselves; one of them has to be accepted.
  EXPECT_EQ(kai.ask("profile", {{"pid", mia.id}}).at("profile").at("friend"), "no");

  mia.ask("friend_handle_request", {{"a", "accept"}, {"uid", kai.id}});
  kai.ask("friend_send_request", {{"uid", mia.id}});
  // The first event comes from Mia's crossing request, the second from her acceptance. Kai's later
  // request finds them friends already, so it gives Mia neither an event nor a list entry.
  EXPECT_THAT(kai.poll(), ElementsAre("new_friend_request", "friend_request_accepted"));
  EXPECT_THAT(mia.poll(), IsEmpty());
  EXPECT_EQ(requestsTo(kai), "[]"_json);
  EXPECT_EQ(requestsTo(mia), "[]"_json);
  EXPECT_EQ(mia.ask("friends"),
            R"({"friends": [{"user_id": 1, "username": "Kai", "skill_rating": 1200}]})"_json);
  EXPECT_EQ(kai.ask("profile", {{"pid", mia.id}}).at("profile"),
            R"({"username": "Mia", "match_wins": "0", "match_losses": "0", "pr_points": "0",
                "skill_rating": "1200", "friend": "yes", "club_id": "0"})"_json);
}

TEST_F(Social, DecliningMakesNoFriendAndNoMember) {
  kai.ask("friend_send_request", {{"uid", mia.id}});
  club(kai, "invite", {{"cid", found(kai, "Jets")}, {"uid", mia.id}});
  mia.ask("friend_handle_request", {{"a", "decline"}, {"uid", kai.id}});
  club(mia, "decline", {{"ciid", 1}});
  EXPECT_EQ(requestsTo(mia), "[]"_json);
  EXPECT_EQ(invitesOf(mia), "[]"_json);
  EXPECT_EQ(mia.ask("friends").at("friends"), "[]"_json);
  EXPECT_EQ(mia.stats().at("club_id"), 0);
  // The sender is not told that he was declined.
  EXPECT_THAT(kai.poll(), IsEmpty());
}

TEST_F(Social, AUserIsInOneClubAtMostAndAClubEndsWithItsLastMember) {
  const ClubId jets = found(kai, "Jets");
  // A name of digits has to remain a string in the JSON answers.
  const ClubId tanks = found(zed, "1234");
  club(kai, "invite", {{"cid", jets}, {"uid", mia.id}});
  club(zed, "invite", {{"cid", tanks}, {"uid", mia.id}});
  // Repeats invite 1 while it is pending, so Mia hears of two invites, not three.
  club(kai, "invite", {{"cid", jets}, {"uid", mia.id}});
  EXPECT_THAT(mia.poll(), ElementsAre("new_club_invite", "new_club_invite"));

  club(mia, "accept", {{"ciid", 1}});
  // Mia already belongs to a club, so invite 2 is refused but stays in her list. Kai's further
  // invite to her own club adds nothing.
  EXPECT_EQ(mia.post("club", {{"a", "accept"}, {"ciid", 2}}).at("status"), "error");
  club(kai, "invite", {{"cid", jets}, {"uid", mia.id}});
  EXPECT_EQ(invitesOf(mia),
            R"([{"club_invite_id": 2, "club_name": "1234", "club_tag": "TAG", "club_score": 0}])"_json);
  EXPECT_THAT(mia.stats(), Has({{"club_id", jets}, {"club_tag", "TAG"}}));

  // Jets outlives its founder because Mia is still in it. Tanks loses its last member, so it
  // vanishes from the rankings and its invite from Mia's list.
  club(kai, "leave", {{"cid", jets}});
  club(zed, "leave", {{"cid", tanks}});
  EXPECT_EQ(club(mia, "club_members"),
            R"({"members": [{"user_id": 2, "username": "Mia", "skill_rating": 1200}]})"_json);
  EXPECT_EQ(club(kai, "club_members").at("members"), "[]"_json);
  EXPECT_EQ(invitesOf(mia), "[]"_json);
  EXPECT_EQ(column(kai.ask("get_rankings").at("club_rankings"), "club_name"), R"(["Jets"])"_json);
}

TEST_F(Social, GamesRankThePlayersAndTheirClubs) {
  const ClubId jets = found(kai, "Jets");
  // The club is founded while the argument is evaluated, so it exists, as club 2, before the
  // invite is sent.
  club(zed, "invite", {{"cid", found(zed, "Tanks")}, {"uid", mia.id}});
  club(mia, "accept", {{"ciid", 1}});
  const Table table(kai, mia, GameMode::BLITZ);
  EXPECT_THAT(kai.load(table.game), Has({{"white_tag", "TAG"}, {"black_tag", "TAG"}}));
  table.resign(kai);

  // Kai and Mia met at 1200 each, so the result moves 16 points between them, and the order by
  // rating is 1216, 1200, 1184.
  EXPECT_EQ(zed.ask("get_rankings"), R"({"ranking_period": "All Time",
    "rankings": [{"user_id": 2, "username": "Mia", "skill_rating": 1216, "level": 2},
                 {"user_id": 3, "username": "Zed", "skill_rating": 1200, "level": 1},
                 {"user_id": 1, "username": "Kai", "skill_rating": 1184, "level": 1}],
    "club_rankings": [
      {"club_id": 2, "club_name": "Tanks", "club_tag": "TAG", "club_member_count": 2, "club_wins": 1},
      {"club_id": 1, "club_name": "Jets", "club_tag": "TAG", "club_member_count": 1, "club_wins": 0}]})"_json);
  // The score of 25 equals the points that its one member gets for a loss.
  EXPECT_EQ(club(zed, "club_profile", {{"cid", jets}, {"ra", "pop"}}), R"({"ra": "pop", "club_profile": {
    "club_name": "Jets", "club_tag": "TAG", "club_location": "UK", "club_score": 25, "club_placement": 2,
    "member_count": 1, "club_wins": 0, "club_losses": 1,
    "top_members": [{"user_id": 1, "username": "Kai", "skill_rating": 1184}]}})"_json);

  // This makes 53 users and 52 clubs, so both lists run into their limit of 50.
  for (int number = 0; number < 50; ++number) found(signUp("user" + std::to_string(number)), "Club");
  const json::value rankings = zed.ask("get_rankings");
  EXPECT_EQ(rankings.at("rankings").as_array().size(), 50);
  EXPECT_EQ(rankings.at("club_rankings").as_array().size(), 50);
}

}  // namespace
}  // namespace qelvar::server
