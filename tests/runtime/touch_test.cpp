/*
 * Checks how touches and keys travel from the stage to clips and text inputs, and how the window
 * maps its pixels to the stage. A press goes to the topmost clip that takes it and then climbs to
 * its ancestors, each of which logs its name in the fixture. The tests build small trees of clips
 * and compare that log or the resulting positions.
 */
#include <QApplication>
#include <QMouseEvent>

#include "runtime/stage_window.h"
#include "runtime/text_input.h"
#include "support/device.h"
#include "util/kit.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

struct Touches : DeviceTest {
  Clip* addTarget(Clip& parent, const QString& name, const QRectF& rect) {
    Clip* clip = addBox(parent, name, rect, theme::kRaised);
    clip->onPress(clip, [this, name] { log << name; });
    return clip;
  }

  QStringList log;
};

TEST_F(Touches, ReachTheTopmostClipThatTakesThemAndItsAncestors) {
  Clip* outer = addTarget(root(), "outer", {0, 0, 300, 300});
  Clip* inner = addTarget(*outer, "inner", {100, 100, 10, 10});
  addText(root(), "label", {0, 0, 300, 300}, "lets touches through");
  // Full transparency does not stop a clip from taking touches.
  inner->setOpacity(0);

  tapAt({125, 105});  // within a fingertip of the small clip
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("inner", "outer"));
  inner->setTouchable(false);
  tapAt({105, 105});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("outer"));

  // The panel has no handler, yet it swallows the press for what lies beneath it until it is
  // hidden.
  Clip* panel = addPanel(root(), "panel", {50, 50, 100, 100});
  tapAt({105, 105});
  EXPECT_THAT(log, ElementsAre());
  panel->hide();
  tapAt({105, 105});
  EXPECT_THAT(log, ElementsAre("outer"));
}

TEST_F(Touches, AClipMayBeRemovedInsideItsOwnHandler) {
  const QPointer<Clip> screen = addTarget(root(), "screen", {0, 0, 300, 300});
  Clip* button = addTarget(*screen, "button", {0, 0, 100, 100});
  // The screen goes away while the button's handlers are being called. Deleting it on the spot
  // would leave the next handler with a dangling pointer. The screen's own name is missing from
  // the log, because the press climbs no further.
  button->onPress(button, [screen] { screen->remove(); });
  button->onPress(button, [button] { button->setX(1); });
  drag({50, 50}, {80, 80});
  EXPECT_THAT(log, ElementsAre("button"));
  EXPECT_FALSE(screen);
}

// Turned by 180 degrees about (400, 400), the group maps stage 290 to local 110, so the finger
// holds the piece 10 from its corner. At (260, 20) it is at local (140, 380), which puts the piece
// at (130, 370), and the limit cuts that to 200. The second finger presses the same piece but must
// not move it.
TEST_F(Touches, ADragFollowsItsOwnFingerWithinItsLimits) {
  Clip* turned = addGroup(root(), "turned", {400, 400});
  turned->setRotation(180);
  Clip* piece = addBox(*turned, "piece", {100, 100, 50, 50}, theme::kRed);
  piece->onPress(piece, [piece](const Touch& touch) {
    if (touch.id == 1) piece->startDrag(touch, {0, 0, 200, 200});
  });

  stage.touchBegin(1, {290, 290});
  stage.touchBegin(2, {280, 280});
  stage.touchMove(2, {0, 0});
  EXPECT_EQ(piece->pos(), QPointF(100, 100));
  stage.touchMove(1, {260, 20});
  EXPECT_EQ(piece->pos(), QPointF(130, 200));
}

// "Kaiser" is cut to "Kai". Coming back by Backtab selects the text, so "J" replaces it and
// "oanna" then fills up the limit.
TEST_F(Touches, InputsTakeKeysWithinTheirLimitAndPassTheFocusOn) {
  auto* name = root().add<TextInput>(QRectF(0, 0, 200, 40), InputStyle{.maxChars = 3});
  auto* password = root().add<TextInput>(QRectF(0, 100, 200, 40), InputStyle{.masked = true});
  const QImage unfocused = stage.toImage();
  tap(*name);
  EXPECT_NE(stage.toImage(), unfocused) << "no cursor shows";
  type("Kaiser");
  key(Qt::Key_Tab);
  type("密码 +");
  key(Qt::Key_Backtab);
  type("J");
  EXPECT_EQ(name->text(), "J");
  EXPECT_EQ(password->text(), "密码 +");
  type("oanna");
  EXPECT_EQ(name->text(), "Joa");
}

TEST_F(Touches, TheWindowScalesTheStageAndHidesWhatIsParkedOffIt) {
  addBox(root(), "parked", {-500, 0, 500, 800}, Qt::white, 0);
  addTarget(root(), "corner", {430, 750, 50, 50});
  StageWindow window(stage);
  window.resize(640, 400);  // half size, with 200 to spare on either side
  window.show();
  QApplication::processEvents();

  // The stage starts at x = 200 and is halved, so this point is (230 * 2, 390 * 2) = (460, 780),
  // inside the corner box.
  const QPointF pos(430, 390);
  QMouseEvent press(QEvent::MouseButtonPress, pos, pos, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(window.viewport(), &press);
  EXPECT_THAT(log, ElementsAre("corner"));
  // This pixel lies at stage x = -100, within the parked white box, so black proves that the
  // margin covers it.
  EXPECT_EQ(window.grab().toImage().pixelColor(150, 200), Qt::black);
}

}  // namespace
}  // namespace qelvar::test
