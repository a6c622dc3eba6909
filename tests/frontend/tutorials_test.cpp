// The tutorial menu, the player, and the tutorials that ship.

#include "chessgame_module/gamepiece/piece_art.h"
#include "frontend/list_screen.h"
#include "frontend/tutorial/tutorial_board.h"
#include "rules/targets.h"
#include "support/app_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays tutorials, both short scripts written here and the ones that ship, from the menu to the
// return to it. A script has a setup and numbered scenes, whose commands place pieces, show text,
// ask for a move or a choice, or jump. The player waits for the user at a text, a move or a
// choice, and runs on through everything else. Time matters throughout: one second for the opening
// cover, two before a text can be pressed away, half a second after a move or choice, and two for
// the closing cover. Seeing kMenu, the heading of the menu's list, means that a tutorial has
// ended.
constexpr auto kMenu = "list/Tutorials";

QString say(const QString& text) { return "<Dialog><Text>" + text + "</Text></Dialog>"; }
QString command(const QString& tag, const QString& id) {
  return QString("<%1><ID>%2</ID></%1>").arg(tag, id);
}
QString jump(const QString& index) { return command("GotoSceneIndex", index); }
QString piece(const QString& id, const QString& type, int row, int col, const QString& moves = {}) {
  return QString(
             "<NewPiece><ID>%1</ID><Type>%2</Type><Row>%3</Row><Col>%4</Col><ValidMoves>%5</ValidMoves></"
             "NewPiece>")
      .arg(id, type, QString::number(row), QString::number(col), moves);
}
// Each number is the scene to which that choice leads.
QString offer(int jet, int tank, int none) {
  return QString("<ShowDeployPopup><Jet>%1</Jet><Tank>%2</Tank><None>%3</None></ShowDeployPopup>")
      .arg(jet)
      .arg(tank)
      .arg(none);
}
// Scenes are numbered from 0 in the order of the list. The setup runs before the first and may be
// empty.
QString tankScript(const QStringList& scenes, const QString& setup = {}) {
  return "<Tutorials><Tutorial name='Tank'><Setup>" + setup + "</Setup><Scene>" +
         scenes.join("</Scene><Scene>") + "</Scene></Tutorial></Tutorials>";
}

// Opens the menu for a user who has already seen the Jet tutorial, which is row 2. Tank is row 1
// and Deploying row 3.
class Tutorials : public AppTest {
 protected:
  explicit Tutorials(Platform look = Platform::ANDROID) : AppTest(look) {
    prefs.values["tutorial_jet"] = true;
    signIn();
    answerStats();
    tap("Tutorials Available!");
  }

  // Up to the first scene.
  void play(const HttpAnswer& script) {
    // The script has to be in place before the tap, which loads it.
    http.assets["Tutorials.xml"] = script;
    tap("list/Tank");
    wait(1s);
  }

  void pressOn() {
    wait(2s);
    tap("mc_dialog_bg");
  }

  TutorialBoard& board() { return *root().find<TutorialBoard>("mc_board"); }
  QPointF centreOfSquare(const QString& name) { return board().find(name)->scenePos(); }

  // The board's children include pieces as well, so only visible clips named after a square count.
  // The order is that of the board, not that of the moves in the script.
  QStringList litSquares() {
    QStringList lit;
    for (const Clip* clip : board().childClips()) {
      if (clip->isVisible() && parseSquare(clip->name().toStdString())) lit << clip->name();
    }
    return lit;
  }

  std::vector<int> tickedRows() {
    std::vector<int> ticked;
    for (const ListRow* row : dynamic_cast<TouchList*>(find("list"))->rows()) {
      if (row->find("checkmark")) ticked.push_back(row->index);
    }
    return ticked;
  }
};

TEST_F(Tutorials, OpeningOneRecordsItWithOrWithoutTheCloud) {
  tap(kMenu);
  EXPECT_THAT(tickedRows(), ElementsAre(2));
  tap("Deploying");
  EXPECT_EQ(textOf("tutorial_label"), "Deploying");
  navigate("Tutorials");
  EXPECT_THAT(tickedRows(), ElementsAre(2, 3));

  cloud.supported = false;
  tap("list/Tank");
  navigate("Tutorials");
  EXPECT_THAT(tickedRows(), ElementsAre(1, 2, 3));
  // Deploying was reported while the cloud was there. Tank was opened without it and is recorded
  // on the device only.
  EXPECT_THAT(cloud.events, ElementsAre("tutorial_3"));
  EXPECT_TRUE(prefs.value("tutorial_tank").toBool() && prefs.value("tutorial_deploying").toBool());
}

TEST_F(Tutorials, APressCountsOnlyOnceTheTextHasHadItsTime) {
  play(tankScript({say("one"), say("two")}));
  wait(1999ms);
  tap("mc_board");
  EXPECT_TRUE(shows("one") && !shows("mc_dialog_arrow"));
  wait(1ms);
  EXPECT_TRUE(shows("mc_dialog_arrow") && !shows("mc_black_cover"));
  // The first tap leads to the second text. The other comes too early for that text and must not
  // skip it.
  tap("mc_board");
  tap("mc_board");
  EXPECT_TRUE(shows("two") && !shows("mc_dialog_arrow"));

  pressOn();
  wait(1999ms);
  tap("mc_board");
  EXPECT_EQ(find("mc_black_cover")->opacity(), 1);
  wait(1ms);
  EXPECT_TRUE(shows(kMenu) && !shows("mc_board"));
}

TEST_F(Tutorials, APieceStaysWhereItFallsUntilItMeetsATarget) {
  play(tankScript({command("PieceActive", "t"), say("landed")},
                  piece("t", "RedTank", 3, 3, "<Move row='3' col='6'/><Move row='3' col='5'/>")));
  wait(2s);
  const Clip& tank = *find("idt");
  // The press is 20 off the centre in both directions, yet the tank ends up centred on the point
  // where it is let go. B2 is no target, so the tank stays enlarged and the squares stay lit.
  drag(centreOfSquare("D5") + QPointF(20, 20), centreOfSquare("B2"));
  EXPECT_EQ(tank.scenePos(), centreOfSquare("B2"));
  EXPECT_EQ(tank.scale(), 1.5);
  EXPECT_THAT(litSquares(), ElementsAre("F5", "G5"));

  // Between the two, and nearer to the one that is listed second.
  app->SETTINGS_SOUND = false;
  drag(tank.scenePos(), centreOfSquare("F5") + QPointF(25, 0));
  // G5 comes first in the script and is within reach, so it wins over the nearer F5.
  EXPECT_EQ(tank.scenePos(), centreOfSquare("G5"));
  EXPECT_EQ(tank.scale(), 1);
  EXPECT_THAT(litSquares(), IsEmpty());
  EXPECT_THAT(sound.played, ElementsAre("whoosh"));
  EXPECT_FALSE(shows("landed"));
  wait(500ms);
  EXPECT_TRUE(shows("landed"));
}

TEST_F(Tutorials, TheChooserTakesOneChoiceAndAJumpGoesPastTheSceneItNames) {
  // The tank's choice leads to scene 2 itself, whereas the jump found there names 3 and goes on to
  // 4, "after the jump". The tap on the jet comes after the choice is made and has no effect.
  play(tankScript({offer(1, 2, 3), say("jet"), jump("3"), say("none"), say("after the jump"), say("last")}));
  wait(2s);
  tap("mc_checkbox_tank");
  tap("mc_checkbox_jet");
  wait(500ms);
  EXPECT_TRUE(shows("after the jump") && !shows("mc_special_unit"));
  pressOn();
  EXPECT_TRUE(shows("last"));
}

TEST_F(Tutorials, FaultyCommandsAreSkippedAndTheRestRun) {
  const QString faultyPieces =
      piece("a", "GreenDragon", 0, 0) + piece("b", "RedPawn", 8, 0) + piece("c", "RedPawn", 0, -1);
  // The jump names scene 0 and so leads to scene 1. The tank stands after the jump in the same
  // scene and is still placed, so a jump does not cut its scene short. Of its three moves only row
  // 0, column 2 is on the board, which is C8.
  play(tankScript({command("PieceActive", "nobody") + command("DeletePiece", "a") + faultyPieces + jump("0") +
                       piece("t", "RedTank", 0, 0,
                             "<Move row='0' col='8'/><Move row='x' col='1'/><Move row='0' col='2'/>"),
                   command("PieceActive", "t")}));
  EXPECT_TRUE(shows("idt"));
  EXPECT_FALSE(shows("ida") || shows("idb") || shows("idc"));
  EXPECT_THAT(litSquares(), ElementsAre("C8"));
}

TEST_F(Tutorials, AScriptThatLeadsNowhereReturnsToTheMenu) {
  const std::vector<HttpAnswer> scripts = {
      std::nullopt,
      "",
      tankScript({say("cut short")}).chopped(5),
      tankScript({say("another tutorial")}).replace("Tank", "Submarine"),
      tankScript({jump("-1")}),
      tankScript({jump("0"), say("round") + jump("1"), jump("0")}),
      tankScript({jump("1"), say("skipped")}),
      tankScript({jump("-7"), say("skipped")}),
      tankScript({jump("2147483647"), say("skipped")}),
      tankScript({jump("soon"), say("skipped")}),
  };
  for (const HttpAnswer& script : scripts) {
    SCOPED_TRACE(script.value_or("no script").toStdString());
    play(script);
    wait(1999ms);
    EXPECT_TRUE(shows("mc_black_cover"));
    wait(1ms);
    ASSERT_TRUE(shows(kMenu));
  }

  // No scene 99 exists, so the choice ends the tutorial: half a second for the choice and two for
  // the cover.
  play(tankScript({offer(99, -1, 0)}));
  wait(2s);
  tap("mc_checkbox_jet");
  wait(2500ms);
  EXPECT_TRUE(shows(kMenu));
}

TEST_F(Tutorials, AnEndingOpensNoMenuOverWhatCameInBetween) {
  // An empty script goes straight to the closing cover, whose timer is still running when the user
  // leaves. It must not open the menu over the settings or, below, over a match.
  play("");
  navigate("Settings");
  wait(5s);
  EXPECT_TRUE(shows("Sign Out") && app->activeScreen && !shows(kMenu));

  navigate("Tutorials");
  play("");
  app->startMatch({.GAME_MODE = GameMode::CLASSIC, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE});
  wait(5s);
  EXPECT_FALSE(shows(kMenu));
}

// Plays what ships as a user would, and holds every lit square against the rules.
class ShippedTutorials : public InBothLooks<Tutorials> {
 protected:
  // Returns the texts that were read.
  QStringList playThrough(const QString& name, const QString& choice = {}) {
    tap("list/" + name);
    inspect("tutorial-cover");
    wait(1s);
    QStringList read;
    for (int step = 0; step < kMostSteps; ++step) {
      // Two seconds are enough both for a text to become ready and for the closing cover to pass.
      wait(2s);
      if (shows(kMenu)) return read;
      inspect(QString("tutorial-%1%2-%3").arg(name.toLower(), choice).arg(step, 2, 10, QChar('0')));
      // A text can stay up over several steps, such as a move that follows it, and is counted
      // once.
      if (!read.endsWith(textOf("mc_dialog"))) read << textOf("mc_dialog");
      takeStep(choice);
    }
    // The limit of steps turns an endless tutorial into a failure. ASSERT cannot be used here,
    // since it only works in functions that return nothing.
    ADD_FAILURE() << name.toStdString() << " is stuck at: " << read.last().toStdString();
    return read;
  }

 private:
  static constexpr int kMostSteps = 30;

  void takeStep(const QString& choice) {
    const bool asksForMove = !litSquares().isEmpty();
    // The three conditions add up as 0 or 1 each. A sum of 0 would leave the user stuck, and 2
    // would make the next step unclear.
    ASSERT_EQ(asksForMove + shows("mc_special_unit") + shows("mc_dialog_arrow"), 1) << "ways on";
    if (shows("mc_dialog_arrow")) return tap("mc_dialog_arrow");
    asksForMove ? makeMove() : tap("mc_checkbox_" + choice);
    wait(500ms);
  }

  // Rebuilds the position from the pieces drawn on the board and asks the rules where the active
  // one may go. A lesson may light fewer squares than the rules allow, but none beyond them.
  void makeMove() {
    rules::Position position;
    const PieceArt* mover = nullptr;
    for (const Clip* clip : board().childClips()) {
      const auto* art = dynamic_cast<const PieceArt*>(clip);
      if (!art) continue;
      position.placement.set(squareUnder(*art), art->drawnPiece());
      // Only the piece that the user is to move has something connected to its press.
      if (art->pressed.isConnected()) mover = art;
    }
    ASSERT_TRUE(mover);
    const rules::Targets allowed = rules::targetsOf(position, mover->drawnPiece(), squareUnder(*mover));
    QStringList names;
    for (const Square square : allowed.moves | allowed.attacks) {
      names << QString::fromStdString(translateIndexToChessPos(square));
    }
    EXPECT_THAT(litSquares(), testing::IsSubsetOf(names));

    const QPointF target = centreOfSquare(litSquares().last());
    drag(mover->scenePos(), target);
    EXPECT_EQ(mover->scenePos(), target);
  }

  // Measures the place in squares and drops the fraction: 3.5 across and 0.5 down is row 0, column
  // 3.
  Square squareUnder(const Clip& clip) {
    const QPointF place = clip.pos() * kBoardSize / board().rect().width();
    return {static_cast<int>(place.y()), static_cast<int>(place.x())};
  }
};
QELVAR_IN_BOTH_LOOKS(ShippedTutorials);

TEST_P(ShippedTutorials, TankAndJetPlayToTheirEnds) {
  EXPECT_EQ(playThrough("Tank").size(), 8);
  inspect("tutorials");
  EXPECT_EQ(playThrough("Jet").size(), 9);

  // Each opens with all of its piece's sliding moves.
  const QDomDocument& document = app->xmlBulkAssets.at("TutorialInfo");
  EXPECT_EQ(script::parseTutorial(document, "Tank").setup.at(0).validMoves.size(), 14);
  EXPECT_EQ(script::parseTutorial(document, "Jet").setup.at(0).validMoves.size(), 13);
}

TEST_P(ShippedTutorials, EachDeployChoicePlaysOutAndLeadsToTheSameLesson) {
  const std::map<QString, QString> outcomes = {
      {"jet", "A Jet lands"}, {"tank", "A Tank rolls"}, {"none", "Nothing deployed"}};
  for (const auto& entry : outcomes) {
    const QString read = playThrough("Deploying", entry.first).join('\n');
    // Each outcome must be read exactly when its own choice was made, so a branch that runs on
    // into the next one fails.
    for (const auto& [choice, outcome] : outcomes) EXPECT_EQ(read.contains(outcome), choice == entry.first);
    EXPECT_TRUE(read.contains("first Tank are free") && read.contains("Promote"));
  }
}

}  // namespace
}  // namespace qelvar::test
