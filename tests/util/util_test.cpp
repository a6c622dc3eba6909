/*
 * Tests how layouts bind fields to the clips they build, where native text stands on the stage,
 * and how text is cut to a width. The layout tests run once for each platform look through a small
 * sample clip, while the text tests use a plain device.
 */
#include "support/device.h"
#include "util/kit.h"
#include "util/layout.h"
#include "util/native_text.h"
#include "util/text_util.h"

namespace qelvar::test {
namespace {

void describeSample(Clip& view, const Metrics& metrics) {
  addText(*addGroup(view, "panel"), "status", {{}, metrics.stage}, {});
}

struct Sample : Clip {
  Sample() {
    view = buildLayout<Layout<Platform::ANDROID, describeSample>, Layout<Platform::IOS, describeSample>>(
        *this, QELVAR_SLOTS(status, absent));
  }

  Clip* view;
  TextField* status = nullptr;
  // Points at the sample itself because the layout has no child of this name. A binder that wrote
  // null for a missing child would be noticed, which a null start value would hide.
  Clip* absent = this;
};

using Layouts = InBothLooks<>;
QELVAR_IN_BOTH_LOOKS(Layouts);

TEST_P(Layouts, BindTheirOwnChildrenAndLeaveOtherFieldsAlone) {
  const auto* first = root().add<Sample>();
  // A second instance shows that binding finds a clip's own child and not one of the same name
  // elsewhere under the root.
  const auto* second = root().add<Sample>();
  EXPECT_EQ(first->view->parentClip(), first);
  EXPECT_EQ(first->status, first->view->find("status"));
  EXPECT_NE(first->status, second->status);
  EXPECT_EQ(first->status->rect().size(), stage.sceneRect().size());
  EXPECT_EQ(first->absent, first);
}

using Texts = DeviceTest;

TEST_F(Texts, NativeTextStandsInStageCoordinatesWhateverItsParent) {
  Clip* parent = addGroup(root(), "parent", {30, 40});
  parent->setScale(2);
  auto* text = new NativeText;
  text->setFontSize(22);
  text->setWidth(200);
  text->setStagePos({100, 300});
  EXPECT_EQ(text->height(), 0);

  parent->addChild(text);
  EXPECT_EQ(text->height(), 30);  // Inter's line is 1.21 times its size
  // The parent stands at 30, 40 with scale 2, yet the bounds stay at the stage position and width
  // set before it was added.
  EXPECT_EQ(text->input->stageBounds(), QRectF(100, 300, 200, 31));
  text->setBorderThickness(2);
  // The border counts on both sides, 30 + 2 * 2, and moves the input inwards by 2 in each
  // direction.
  EXPECT_EQ(text->height(), 34);
  EXPECT_EQ(text->input->stageBounds(), QRectF(102, 302, 195, 31));
}

TEST_F(Texts, TruncationFitsTheWidthOrLeavesTheDots) {
  const auto truncated = [this](const QString& text, qreal width) {
    return TextUtil::truncateText(addText(root(), {}, {0, 0, 10, 20}, text), width);
  };
  EXPECT_EQ(truncated("KAI", 100)->text(), "KAI");
  EXPECT_EQ(truncated("KAI", 2)->text(), "...");
  // The second sample is a surrogate pair in UTF-16, so a cut between its halves would leave
  // invalid text.
  for (const QString& text : {QString(40, 'W'), QString("𝄞").repeated(40)}) {
    const TextField* field = truncated(text, 100);
    EXPECT_TRUE(field->text().endsWith("...") && QStringView(field->text()).isValidUtf16());
    // The lower bound catches a cut that drops more than it has to.
    EXPECT_THAT(field->rect().width(), testing::AllOf(testing::Le(100), testing::Gt(80)));
  }
}

}  // namespace
}  // namespace qelvar::test
