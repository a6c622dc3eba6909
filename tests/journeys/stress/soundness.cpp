/*
 * Judges the running app by its clip tree and by the match on its board. Class names from run-time
 * type information decide much of what counts as a screen or popup, so renaming a class can take
 * it out of these checks. isSound only looks, while comesToRest and findsTheWayHome lift the
 * monkey's fingers and let time pass, the latter also tapping its way through the app. When that
 * fails, sightsOn tells where the user got stuck.
 */
#include "journeys/stress/soundness.h"

#include <cxxabi.h>

#include "frontend/lobby/home_screen.h"

namespace qelvar::test {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// The reference points into a static map, whose entries stay put when others are added, so a
// caller may keep it while asking for further classes.
const QString& classOf(const Clip& clip) {
  static std::map<const std::type_info*, QString> names;
  QString& name = names[&typeid(clip)];
  if (name.isEmpty()) {
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(typeid(clip).name(), nullptr, nullptr, nullptr), &std::free);
    // The cut at the first '<' must come before the split at "::", or a template argument would
    // supply the name: ns::List<ns::Item> gives List, not Item>.
    name = QString(text.get()).section('<', 0, 0).section("::", -1);
  }
  return name;
}

void gatherSights(const Clip& parent, QStringList& sights) {
  for (const Clip* clip : parent.childClips()) {
    // A hidden clip takes its whole subtree out of the list.
    if (!clip->isVisible()) continue;
    const QString& kind = classOf(*clip);
    if (kind.endsWith(u"Screen") || kind.endsWith(u"Popup") || kind.startsWith(u"Chat") ||
        kind.startsWith(u"Tutorial")) {
      sights << kind;
    } else if (clip->name().endsWith(u"_popup")) {
      sights << clip->name();
    }
    gatherSights(*clip, sights);
  }
}

// A screen may still be leaving while the next has come, and each quick tap may add a notice of a few
// seconds.
AssertionResult nothingPilesUpIn(const Clip& parent) {
  constexpr int kMostScreensOfAKind = 3;
  constexpr int kMostPopupsOfAKind = 20;
  std::map<QString, int> counts;
  for (const Clip* child : parent.childClips()) {
    const QString& kind = classOf(*child);
    const bool isPopup = kind.endsWith(u"Popup");
    const bool isScreen = dynamic_cast<const Screen*>(child) || kind.endsWith(u"Screen") ||
                          kind.endsWith(u"Menu") || kind.endsWith(u"Module");
    // The && keeps other clips from being counted. The fourth screen or the twenty-first popup of
    // one class directly under the same parent fails.
    if ((isPopup || isScreen) && ++counts[kind] > (isPopup ? kMostPopupsOfAKind : kMostScreensOfAKind)) {
      return AssertionFailure() << qPrintable(kind) << " piles up in " << qPrintable(classOf(parent));
    }
  }
  return AssertionSuccess();
}

AssertionResult piecesMakeThePlacement(const ChessGameModule& match) {
  rules::Placement placement;
  std::set<int> ids;
  for (const PieceBase* piece : match.fullPieceList) {
    if (!ids.insert(piece->Id).second) return AssertionFailure() << "two pieces have the id " << piece->Id;
    // Tested before the square is set, as a second piece there would replace the first and the
    // comparison below could still pass.
    if (placement.at(piece->boardPosArray)) return AssertionFailure() << "two pieces share a square";
    placement.set(piece->boardPosArray, piece->code());
  }
  if (placement == match.session.BITBOARD_FULL_PIECE_PLACEMENT) return AssertionSuccess();
  return AssertionFailure() << "the pieces and the placement differ";
}

}  // namespace

QStringList sightsOn(Device& device) {
  QStringList sights;
  gatherSights(device.root(), sights);
  for (const Clip* dialog : device.stage.overlay().childClips()) sights << dialog->name();
  return sights;
}

AssertionResult isSound(const FrontendModule& app) {
  std::vector<const Clip*> holders{&app, &app.stage()->overlay()};
  if (app.activeScreen) holders.push_back(app.activeScreen);
  if (app.activeChessModule) holders.push_back(&app.activeChessModule->screen());
  for (const Clip* holder : holders) {
    if (AssertionResult result = nothingPilesUpIn(*holder); !result) return result;
  }
  const ChessGameModule* match = app.activeChessModule;
  if (!match) return AssertionSuccess();
  if (app.activeScreen && app.activeScreen->isOnStage() && app.activeScreen->zValue() > match->zValue()) {
    return AssertionFailure() << qPrintable(classOf(*app.activeScreen)) << " has opened over the match";
  }
  return piecesMakeThePlacement(*match);
}

AssertionResult comesToRest(Monkey& monkey, const FrontendModule& app) {
  monkey.liftFingers();
  AssertionResult result = AssertionSuccess();
  // The CPU, the opponent or a clock may set the board in motion again, but not for ever.
  for (int glances = 0; glances < 20 && app.activeChessModule; ++glances) {
    // Twenty looks with 700 ms after each failed one give the board about 14 seconds. The last
    // disagreement is returned, unless the match has gone by then, which counts as rest.
    result = isInAgreement(*app.activeChessModule);
    if (result) break;
    monkey.pause(700ms);
  }
  return app.activeChessModule ? result : AssertionSuccess();
}

AssertionResult findsTheWayHome(Monkey& monkey, Device& device, const FrontendModule& app) {
  const QStringList ways{"sidebar/mc_home_icon", "mc_close_button", "close_button", "mc_yes",
                         "mc_menu_icon",         "level_up_popup"};
  monkey.liftFingers();
  for (int tries = 0; tries < 20; ++tries) {
    if (!monkey.isSignedIn()) return AssertionSuccess();
    // A QPointer turns null when its screen is deleted, so a new home screen counts as fresh even
    // at the old one's address.
    const QPointer<HomeScreen> earlier = app.homeScreenModule.get();
    if (!device.stage.overlay().childClips().empty()) monkey.key(Qt::Key_Escape);
    // find_if serves for its early stop: the first way that can be tapped ends the search, so a
    // try taps at most one button and prefers the home icon.
    std::ranges::find_if(ways, [&](const QString& way) { return monkey.tapIfReachable(way); });
    const HomeScreen* home = app.homeScreenModule.get();
    if (home != earlier && home->isOnStage() && home->isVisible()) return AssertionSuccess();
    monkey.pause(700ms);
  }
  device.savePicture("stuck");
  return AssertionFailure() << "stuck at " << qPrintable(sightsOn(device).join(", "));
}

}  // namespace qelvar::test
