// A signed-in user, and the answers that the social screens get.
#pragma once

#include "frontend/list_screen.h"
#include "support/app_test.h"

namespace qelvar::test {

// Signs a user in and gives the social tests short ways to open a screen and play the server's
// part. The open functions navigate first and answer afterwards, because an answer needs a request
// that is waiting for it. The answer functions start from a complete, ordinary reply, and a test
// names only the keys that matter to it. rows() and row() then read the list of the active screen,
// so they need a screen that has one.
class SocialTest : public AppTest {
 protected:
  static constexpr int kClubId = 3;

  explicit SocialTest(Platform look = Platform::ANDROID) : AppTest(look) {
    signIn("Morgana");
    answerStats();
  }

  // Sends the user's stats again, now with a club, as the server would after joining.
  void joinClub() { answerStats(R"({"club_id": 3})"); }

  // The screen makes two requests, and each list is answered on its own.
  void openFriends(const QString& requests, const QString& friends) {
    navigate("Friends");
    answer("friend_requests.php", "friend_requests", R"({"requests": )" + requests + '}');
    answer("friends.php", "friends", R"({"friends": )" + friends + '}');
  }

  void openInvitations(const QString& requests) {
    navigate("Club");
    answer("club.php", "my_invites", R"({"requests": )" + requests + '}');
  }

  void openRankings(const QString& players, const QString& clubs) {
    navigate("Rankings");
    // Both texts go into one arg() call, which does not look for markers in what it inserts. With
    // two calls, a player named "%1" would be replaced by the clubs.
    answer("get_rankings.php", "rankings",
           QStringLiteral(R"({"ranking_period": "All Time", "rankings": %1, "club_rankings": %2})")
               .arg(players, clubs));
  }

  // `changes` is a JSON object whose keys replace the usual ones.
  void answerProfile(const QString& changes = "{}") {
    const QJsonObject profile{{"username", "Kai"},      {"match_wins", "31"}, {"match_losses", "17"},
                              {"skill_rating", "1310"}, {"friend", "no"},     {"club_id", "0"}};
    answer("profile.php", "profile", toJsonText(QJsonObject{{"profile", changed(profile, changes)}}));
  }

  void answerClub(const QString& ra, const QString& changes = "{}") {
    const QJsonObject club{
        {"club_name", "Night Riders"}, {"club_tag", "NITE"}, {"club_location", "NZ"}, {"club_placement", 2},
        {"member_count", 14},          {"club_score", 9150}, {"club_wins", 60},       {"club_losses", 80}};
    answer("club.php", "club_profile",
           toJsonText(QJsonObject{{"ra", ra}, {"club_profile", changed(club, changes)}}));
  }

  // The texts of each row of the list, joined by bars.
  QStringList rows() {
    QStringList lines;
    for (const ListRow* row : list().rows()) lines << textsOf(*row).join('|');
    return lines;
  }
  TouchList& list() { return *app->activeScreen->find<TouchList>("list"); }
  // Positions count the heading as 0. The cast throws if the row is of another kind.
  BarRow& row(int position) { return dynamic_cast<BarRow&>(*list().rows().at(position)); }

 private:
  // Works on a copy and replaces whole top-level values, so null can stand in for a number.
  // `changes` has to parse, or value() fails.
  static QJsonObject changed(QJsonObject object, const QString& changes) {
    const QJsonObject news = parseJsonObject(changes).value();
    for (const QString& key : news.keys()) object[key] = news[key];
    return object;
  }
};

}  // namespace qelvar::test
