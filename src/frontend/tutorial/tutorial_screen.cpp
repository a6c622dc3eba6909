/*
 * Plays a tutorial as a chain of scenes, each of which can show a text, change the board or offer
 * a choice. The constructor builds the view and requests the script; its answer fills the board
 * and, after a pause, starts the first scene. A press, a found target or a chosen unit then leads
 * on through goToScene, until an index outside the scenes brings the closing fade and the menu.
 */
#include "frontend/tutorial/tutorial_screen.h"

#include "chessgame_module/ui/chooser.h"
#include "frontend/tutorial/tutorial_board.h"
#include "frontend/views/tutorial_views.h"
#include "runtime/log.h"
#include "util/layout.h"

namespace qelvar {
namespace {

constexpr auto kScriptName = "TutorialInfo";
constexpr auto kScriptUrl = "qrc:/assets/xml/Tutorials.xml";

constexpr Duration kOpeningPause = 1s;
constexpr Duration kCoverFade = 1500ms;
// The fade begins after 1000 ms and lasts 1500 ms, so it is over at 2500 ms, before the cover is
// hidden at 2600 ms.
constexpr Duration kCoverGone = 2600ms;
constexpr Duration kReadingTime = 2s;
// How long a move or a choice shows before the next scene.
constexpr Duration kResultPause = 500ms;
constexpr Duration kClosingPause = 250ms;
constexpr Duration kClosingTime = 2s;

// The match's deployment chooser, with everything on offer.
struct TutorialChooser : Chooser {
  TutorialChooser() : Chooser(0, "Deploy a Unit?", Color::WHITE, KitType::DEFAULT, std::nullopt) {
    // The empty optional is the choice to deploy nothing, which showDeployPopup turns into the
    // none branch.
    for (const auto unit : {std::optional(Piece::JET), std::optional(Piece::TANK), std::optional<Piece>()}) {
      offer(unit, [this, unit] { chosen(unit); });
    }
  }

  Signal<std::optional<Piece>> chosen;
};

}  // namespace

TutorialScreen::TutorialScreen(FrontendModule& frontend, QString tutorialName)
    : Screen(frontend, &FrontendModule::hideTutorialScreen), tutorialName_(std::move(tutorialName)) {
  describeTutorialScreen(*this, tutorialName_);
  bindSlots(*this, QELVAR_SLOTS(mc_black_cover, tutorial_label, mc_tutorial_header, mc_board, mc_dialog,
                                mc_dialog_arrow, mc_special_unit));
  mc_dialog_arrow->hide();
  mc_special_unit->hide();
  tutorial_label->setText(tutorialName_);

  mc_board->pieceLifted.connect(this, [&frontend] {
    if (frontend.SETTINGS_SOUND) frontend.services().sound.play("whoosh");
  });
  mc_board->targetFound.connect(this, [this] { stepAfter(kResultPause, [this] { goToNextScene(); }); });
  loadQueue(frontend.services().http, "definitionsQueue", {{kScriptName, QUrl(kScriptUrl)}},
            {this, [this](const QueueAnswer& answer) { onScriptLoaded(answer); }});
}

void TutorialScreen::onScriptLoaded(const QueueAnswer& answer) {
  QDomDocument document;
  // A failed load or unreadable XML becomes an empty document. That parses to no scenes, so the
  // first step asks for scene 0 of 0 and ends the tutorial.
  if (!answer || !document.setContent(answer->at(kScriptName))) document = QDomDocument();
  frontendModule.xmlBulkAssets[kScriptName] = document;
  tutorial_ = script::parseTutorial(document, tutorialName_);

  liftCover();
  for (const script::NewPiece& piece : tutorial_.setup) mc_board->placePiece(piece);
  stepAfter(kOpeningPause, [this] { goToNextScene(); });
}

void TutorialScreen::liftCover() {
  mc_black_cover->tween(kCoverFade, {.alpha = 0, .delay = kOpeningPause});
  hideCover_ = after(kCoverGone, [this] { mc_black_cover->hide(); });
}

int TutorialScreen::indexAfter(int index) const {
  // The limit is applied before the addition, so the largest int cannot overflow. With 5 scenes, 4
  // gives 5 and the largest int gives 6, and both lie past the end.
  return std::min(index, static_cast<int>(tutorial_.scenes.size())) + 1;
}

void TutorialScreen::goToScene(int index) {
  // A target or choice that comes in during the closing fade must not start another scene.
  if (ending_) return;
  setScreenPressActive(false);
  // Jumps follow each other at once, so one that comes back to a scene would never stop.
  std::set<int> visited;
  while (index >= 0 && index < std::ssize(tutorial_.scenes) && visited.insert(index).second) {
    debugLog(QStringLiteral("Tutorial %1, scene %2").arg(tutorialName_).arg(index));
    currentScene_ = index;
    const script::Scene& scene = tutorial_.scenes[index];
    runScene(scene);
    if (!scene.gotoSceneIndex) return;
    // A goto names the scene before the one that runs: in a tutorial of 6 scenes, a goto of 3 goes
    // on with scene 4.
    index = indexAfter(*scene.gotoSceneIndex);
  }
  endTutorial();
}

void TutorialScreen::runScene(const script::Scene& scene) {
  if (scene.dialog) showDialog(*scene.dialog);
  // The scene's own new pieces are placed further down, so the ID must belong to a piece from the
  // setup or an earlier scene.
  if (scene.pieceActive) mc_board->activatePiece(*scene.pieceActive);
  // Deleting comes before placing, so a scene can replace a piece under the same ID.
  if (scene.deletePiece) mc_board->deletePiece(*scene.deletePiece);
  for (const script::NewPiece& piece : scene.newPieces) mc_board->placePiece(piece);
  if (scene.showDeployPopup) showDeployPopup(*scene.showDeployPopup);
}

void TutorialScreen::showDialog(const QString& text) {
  mc_dialog->setText(text);
  // The tutorial may have begun to end while the text was being read, and then presses stay off.
  stepAfter(kReadingTime, [this] { setScreenPressActive(!ending_); });
}

void TutorialScreen::showDeployPopup(const script::DeployBranches& branches) {
  mc_special_unit->removeChildren();
  mc_special_unit->show();
  mc_special_unit->add<TutorialChooser>()->chosen.connect(this, [this, branches](std::optional<Piece> unit) {
    // Unlike a goto, a branch names the very scene to run, so its index goes to goToScene
    // unchanged.
    const int index = !unit ? branches.none : unit == Piece::JET ? branches.jet : branches.tank;
    if (unit) currentScene_ = index;
    stepAfter(kResultPause, [this, index] {
      mc_special_unit->hide();
      goToScene(index);
    });
  });
}

void TutorialScreen::setScreenPressActive(bool active) {
  mc_dialog_arrow->setVisible(active);
  // Dropping the old handler first keeps one press from skipping two scenes.
  offPress(this);
  if (active) onPress(this, [this] { goToNextScene(); });
}

void TutorialScreen::endTutorial() {
  ending_ = true;
  tutorial_label->setText({});
  mc_tutorial_header->setText({});
  // A tutorial without scenes ends after 1 s, while the opening fade and the hiding at 2.6 s are
  // still pending; left alone, they would take the closing cover away.
  hideCover_.cancel();
  mc_black_cover->killTweens();
  mc_black_cover->show();
  mc_black_cover->tween(kCoverFade, {.alpha = 1, .delay = kClosingPause});
  stepAfter(kClosingTime, [this] {
    killScreen();
    frontendModule.showTutorialMainScreen();
  });
}

void TutorialScreen::stepAfter(Duration delay, Action step) {
  after(delay, [this, step = std::move(step)] {
    // The check is made when the step falls due, not when it is scheduled.
    if (isInFront()) step();
  });
}

}  // namespace qelvar
