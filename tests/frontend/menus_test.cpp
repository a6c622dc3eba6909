// The sidebar, the offline menus and the settings.

#include "chessgame_module/chess_game_module.h"
#include "frontend/list_screen.h"
#include "frontend/sidebar_menu.h"
#include "support/app_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// The constructor signs in before a test's body runs, so each test starts on the home screen of a
// signed-in user. The fixture is parameterised by Platform: GetParam() tells which look is under
// test, and perPlatform() picks the value that belongs to it.
class Menus : public InBothLooks<AppTest> {
 protected:
  Menus() { signIn(); }

  // The second of waiting covers the change from menu to match. Nothing here checks that a match
  // opened, because "Computer" opens none on iOS.
  void play(const QString& gameType) {
    navigate("Play Offline");
    tap(gameType);
    wait(1s);
  }

  // Starts from the home icon and goes up to its parent to reach the sibling buttons. Children
  // without a "bg" are skipped, and the labels come in child order, so an empty list means that no
  // button is marked.
  QStringList markedButtons() {
    QStringList labels;
    for (const Clip* button : app->sidebarMenuScreen->mc_home_icon->parentClip()->childClips()) {
      if (const Clip* bg = button->find("bg"); bg && bg->currentLabel() == "active") {
        labels << textsOf(*button);
      }
    }
    return labels;
  }

  // A row counts as marked when its background has a tint above zero. The visible "list" must be a
  // TouchList, and each of its rows must have an "mc_bg".
  QStringList tintedRows() {
    QStringList labels;
    for (const ListRow* row : static_cast<TouchList*>(find("list"))->rows()) {
      if (row->find("mc_bg")->tint().amount > 0) labels << textsOf(*row);
    }
    return labels;
  }
};
QELVAR_IN_BOTH_LOOKS(Menus);

TEST_P(Menus, TheSidebarSlidesOnceAndShieldsWhatLiesUnderIt) {
  const Clip* sidebar = find("sidebar");
  // The hidden position depends on the look. The next check is independent of these numbers: the
  // right edge must not reach into the stage.
  EXPECT_EQ(sidebar->x(), perPlatform(-432, -582));
  EXPECT_LE(sidebar->stageBounds().right(), 0);
  tap("mc_menu_icon");
  wait(300ms);
  // This tap comes 300 ms into the slide and must be ignored. Had it counted, the sidebar would be
  // on its way back instead of resting at -30.
  tap("mc_menu_icon");
  wait(1s);
  EXPECT_EQ(sidebar->x(), -30);
  EXPECT_EQ(find("mc_menu_icon/arrow")->opacity(), 1);

  // A point just inside the button's lower right corner, which the open sidebar leaves uncovered.
  // The first tap there must send nothing; the same tap after closing sends one search, which
  // proves that the point does hit the button.
  const QPointF besideSidebar = find("mc_find_new_game_button")->stageBounds().bottomRight() - QPointF(4, 4);
  tapAt(besideSidebar);
  EXPECT_EQ(countOf("find_game.php"), 0);
  tap("mc_menu_icon");
  wait(600ms);
  tapAt(besideSidebar);
  EXPECT_EQ(countOf("find_game.php"), 1);
}

TEST_P(Menus, EachButtonReplacesTheScreenAndIsMarked) {
  navigate("Games");
  EXPECT_THAT(markedButtons(), ElementsAre("Games"));
  EXPECT_FALSE(shows("Practice Mode:"));
  navigate("Settings");
  // Settings has no mark in this group, so the empty list also shows that "Games" lost its own.
  EXPECT_THAT(markedButtons(), ElementsAre());
  EXPECT_FALSE(app->gamesScreenModule.isShown());
  navigate("Home");
  EXPECT_THAT(markedButtons(), ElementsAre("Home"));
  EXPECT_TRUE(shows("Practice Mode:") && !shows("Sign Out"));
}

TEST_P(Menus, AButtonPressedDuringTheSlideLeavesTheSidebarOpenAndOnTop) {
  tap("mc_menu_icon");
  wait(450ms);
  tap("sidebar/Settings");
  wait(1s);
  // The menu icon is not tapped again, so this works only if the sidebar stayed open and lies
  // above the new Settings screen.
  tap("sidebar/Play Offline");
  EXPECT_TRUE(shows("Game Types"));
}

TEST_P(Menus, EachRowStartsItsKindOfMatch) {
  using enum NetworkGameMode;
  // Each case lists the rows to tap one after another from the Play Offline menu. The third one
  // goes through the headings and submenus to reach ":24", while the first two start a match with
  // a single tap.
  const std::tuple<QStringList, GameMode, NetworkGameMode> cases[] = {
      {{"Classic"}, GameMode::CLASSIC, OFFLINE},
      {{"Blitz"}, GameMode::BLITZ, OFFLINE},
      {{"Game Types", "Play Offline", "Play with Friend", ":24"}, GameMode::_24, OFFLINE},
      {{"Game Types", "Play vs. CPU"}, GameMode::CLASSIC, CPU},
  };
  for (const auto& [rows, mode, networkMode] : cases) {
    navigate("Play Offline");
    // The "list/" prefix keeps the tap in the menu, as the sidebar has a "Play Offline" too.
    for (const QString& row : rows) tap("list/" + row);
    wait(1s);
    ASSERT_TRUE(app->activeChessModule);
    EXPECT_EQ(app->activeChessModule->session.GAME_MODE, mode);
    EXPECT_EQ(app->activeChessModule->session.NETWORK_GAME_MODE, networkMode);
    EXPECT_EQ(app->activeChessModule->pos(), QPointF(-24, 200));
    EXPECT_FALSE(app->gameTypesModule.isShown() || app->arenaScrenModule.isShown());
    app->onHomeIconTap();
  }

  play("Computer");
  EXPECT_EQ(app->activeChessModule != nullptr, GetParam() == Platform::ANDROID);
  EXPECT_EQ(shows("Coming Soon"), GetParam() == Platform::IOS);
}

TEST_P(Menus, TheSidebarOfAMatchLeadsOutOfIt) {
  play("Classic");
  // A QPointer turns null when its object is destroyed, so the check below demands that the match
  // is deleted, not just that the app has let go of it.
  const QPointer match = app->activeChessModule;
  navigate("Games");
  EXPECT_FALSE(match || app->activeChessModule);
  EXPECT_TRUE(shows("list/Games"));
  EXPECT_EQ(find("mc_menu_icon/lines")->opacity(), 1);
}

TEST_P(Menus, InAFastGameTheMenuIconAsksToResignUntilTheEnd) {
  for (const auto& [gameType, question] :
       {std::pair{"Blitz", "Resign Blitz Game?"}, {":24", "Resign :24 Game?"}}) {
    play(gameType);
    tap("mc_menu_icon");
    EXPECT_TRUE(shows(question));
    tap("No");
    // Fifteen minutes take the fast game past its end. From then on the same icon opens the
    // sidebar, which over a match rests at 0 and not at -30.
    wait(15min);
    tap("mc_menu_icon");
    wait(1s);
    EXPECT_FALSE(shows(question));
    EXPECT_EQ(find("sidebar")->x(), 0);
    tap("sidebar/Home");
    wait(1s);
  }
}

TEST_P(Menus, TheNotationChoiceMovesItsMarkAndIsRemembered) {
  navigate("Settings");
  tap("Chess Notation");
  wait(50ms);
  EXPECT_THAT(tintedRows(), ElementsAre("Figurine Notation"));
  tap("Qelvar English Notation");
  wait(1s);
  EXPECT_THAT(tintedRows(), ElementsAre("Qelvar English Notation"));
  EXPECT_EQ(app->SETTINGS_NOTATION_TYPE, NotationType::LONG);

  tap("Back");
  tap("Chess Notation");
  wait(1s);
  EXPECT_THAT(tintedRows(), ElementsAre("Qelvar English Notation"));
  tap("Back");
  // The heading row of the settings list leads home. The prefix tells it from the sidebar button
  // of the same name.
  tap("list/Settings");
  EXPECT_EQ(app->activeScreen->screenName, "home screen");
}

TEST_P(Menus, ThePanelSwitchesTheSettingsAndLeavesWithTheMatch) {
  play("Classic");
  tap("mc_settings_icon");
  EXPECT_EQ(find("cpu4")->currentFrame(), 1);
  EXPECT_EQ(find("cpu3")->currentFrame(), 2);
  tap("switch_sounds");
  tap("switch_animations");
  // One tap on each switch turned the sounds off and the animations on, and the moves setting,
  // which was not tapped, is still on.
  EXPECT_TRUE(app->SETTINGS_MOVES && !app->SETTINGS_SOUND && app->SETTINGS_ANIM);

  tap("mc_settings_icon");
  EXPECT_FALSE(shows("switch_sounds"));
  // The panel is closed and opened again, so the labels must be taken from the current settings
  // and not from a fresh default.
  tap("mc_settings_icon");
  EXPECT_EQ(find("switch_sounds")->currentLabel(), "off");
  EXPECT_EQ(find("switch_moves")->currentLabel(), "on");
  tap("switch_moves");
  EXPECT_FALSE(app->SETTINGS_MOVES);
  EXPECT_EQ(find("switch_moves")->currentLabel(), "off");
  app->onHomeIconTap();
  EXPECT_FALSE(shows("switch_sounds"));
}

}  // namespace
}  // namespace qelvar::test
