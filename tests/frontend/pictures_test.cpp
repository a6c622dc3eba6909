// Walks through every screen of the shell in both looks, saves its picture and checks that no text is cut.

#include "support/app_test.h"

namespace qelvar::test {
namespace {

using ShellPictures = InBothLooks<AppTest>;
QELVAR_IN_BOTH_LOOKS(ShellPictures);

// The build settings come before launch() because they decide which screens the start goes
// through: the lock, the version check and then the login. Each reply leads to the state that the
// next picture needs.
TEST_P(ShellPictures, BeforeTheLogin) {
  build._password_protect = true;
  build.accessLockPassword = "knock";
  build.environment = AppEnvironment::PRE_PRODUCTION;
  launch();
  // The lock's input has the focus from the start, so no field is tapped first.
  type("knock");
  inspect("access-lock");
  tap("Unlock");
  inspect("start");
  reply("AppInfo.xml", std::nullopt);
  inspect("start-retry");
  tap("OK");
  // Both platforms announce version 30, so the same answer brings up the update notice in either
  // look.
  reply("AppInfo.xml",
        "<a><AndroidLatestVersion>30</AndroidLatestVersion><iOSLatestVersion>30</iOSLatestVersion></a>");
  inspect("start-update");
  tap("Later");
  wait(2500ms);

  fill("username", "Morgana");
  fill("password", "secret");
  tap("Log In");
  reply("login.php", R"({"status": "loginfailed"})");
  // The refusal is given time to settle, so that the picture shows a resting screen. The other
  // one-second waits before a picture serve the same end.
  wait(1s);
  inspect("login");

  tap("Create Account");
  type("Morgana");
  fill("email", "morgana@example.com");
  tap("Sign Up");
  // Unlike the login, the registration is answered with a bare word and not with JSON.
  reply("signup.php", "accountexists");
  wait(1s);
  inspect("registration");
}

// Begins with the plain home screen and then loads it with a result, a move and a running search.
// The long name "Alexandria_2000" gives the check for cut text something to catch.
TEST_P(ShellPictures, HomeAndMenus) {
  signIn("Morgana");
  answerStats();
  inspect("home");
  notify("you_won", R"({"username": "Kai", "gamemode": "blitz", "game_id": 3})", 1);
  notify("your_move", R"({"username": "Alexandria_2000", "game_id": 4})", 2);
  tap("Find New Game");
  answer("find_game.php", "findGame", R"({"status": "searching"})");
  inspect("home-busy");
  // "levelup" is 1 here, which is what brings up the level-up display on top of the home screen.
  answer("rank.php", "rank",
         R"({"profile": {"level": 7, "eff": "3.00", "levelup": 1, "newcoins": 250, "total_coins": 600}})");
  wait(3s);
  inspect("level-up");

  navigate("Play Online");
  inspect("online");
  tap("mc_menu_icon");
  wait(1s);
  inspect("sidebar");
  tap("sidebar/Play Offline");
  wait(1s);
  inspect("game-types");
  tap("Game Types");
  inspect("arena");
  navigate("Settings");
  inspect("settings");
  tap("Chess Notation");
  wait(1s);
  inspect("notation");

  navigate("Games");
  answer("game_requests.php", "my_game_requests",
         R"({"requests": [{"username": "Kai", "skill_rating": 1310, "game_request_id": 1}]})");
  // One game for each heading that the lists can show: the user's turn, the opponent's turn, a
  // win, a loss and a draw.
  answer("my_games.php", "activeGames", R"({
    "game_list": [
      {"game_mode": "classic", "white_user_id": 7, "black_username": "Alexandria_2000", "current_turn_color": "WHITE"},
      {"game_mode": "blitz", "white_user_id": 8, "white_username": "Noor", "current_turn_color": "WHITE"}],
    "game_history": [
      {"game_mode": "24", "white_user_id": 7, "black_username": "Kai", "whiteWins": 1},
      {"game_mode": "classic", "white_user_id": 7, "black_username": "Tomas", "blackWins": 1},
      {"game_mode": "blitz", "white_user_id": 7, "black_username": "Noor"}]})");
  wait(1s);
  inspect("games");

  navigate("Play Offline");
  tap("Classic");
  wait(2s);
  tap("mc_settings_icon");
  inspect("match-settings");
  // The settings panel is closed first, so that the last picture shows the sidebar alone over the
  // match.
  tap("close_button");
  tap("mc_menu_icon");
  wait(1s);
  inspect("match-sidebar");
}

}  // namespace
}  // namespace qelvar::test
