/*
 * Builds a list with a title and a row for each tutorial, ticks those opened before, and on a
 * selection records the tutorial and starts it. The row index ties the two halves together, so the
 * rows must keep the order of kTutorials.
 */
#include "frontend/tutorial/tutorial_main.h"

#include "frontend/tutorial/tutorial_catalogue.h"
#include "frontend/views/tutorial_views.h"
#include "widgets/row_widgets.h"

namespace qelvar {
namespace {

constexpr int kTitleRow = 0;
constexpr int kFirstTutorialRow = 1;
constexpr QPointF kTickOffset{0, 6};

void addTick(GenericLongBarHeaderBase& bar) {
  bar.reserveRightEnd(0);  // brings the empty text to the bar's right end
  bar.add<GreenCheckmark>()->setPos(bar.mc_header_right_corner->pos() + kTickOffset);
}

}  // namespace

TutorialMain::TutorialMain(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideTutorialMainScreen) {
  describeNewPieces(*addPage(*this, kOnStage));
  createList(perPlatform<QSizeF>({470, 385}, {640, 820}));
  addTitleRow("Tutorials", kTitleRow);
  for (int index = kFirstTutorialRow; const TutorialEntry& tutorial : kTutorials) {
    BarRow* row = addMenuRow(tutorial.name, index++, "play");
    if (frontend.*tutorial.complete) addTick(*row->bar);
  }
}

void TutorialMain::handlelistItemSelected(ListRow& row) {
  if (row.index == kTitleRow) return;
  // Row 2 is Jet, since 2 - 1 = 1 is its place in the table; at() throws for a row past the last.
  const TutorialEntry& tutorial = kTutorials.at(row.index - kFirstTutorialRow);
  const Services& services = frontendModule.services();
  removeList();
  killScreen();
  // The flag serves the next menu built in this run, whose constructor reads it.
  frontendModule.*tutorial.complete = true;
  services.prefs.setValue(tutorial.storeKey, true);
  frontendModule.showTutorialScreen(tutorial.name);
  if (services.cloud.isSupported()) services.cloud.logEvent(tutorial.analyticsEvent);
}

}  // namespace qelvar
