// Taking a profile photo and choosing a flag.

#include <QTemporaryDir>

#include "frontend/social/social_test.h"
#include "runtime/images.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar::test {
namespace {

constexpr auto kPhotoPath = "user_photos/profilepic_uid7.jpg";
constexpr auto kFlagPath = "user_flags/flag_uid7.jpg";

struct Photo : SocialTest {
  // The upper half is white and the lower one black.
  void capture(QSize size) {
    // One bit per pixel keeps even the 8001 by 8001 capture at about 8 MB.
    QImage picture(size, QImage::Format_Mono);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    picture.fill(0);
    std::fill_n(picture.bits(), picture.bytesPerLine() * (size.height() / 2), 0xFF);
    const QString path = folder.filePath("capture.png");
    ASSERT_TRUE(picture.save(path));
    camera.captureComplete(path);
    wait(0ms);
  }

  QString status() { return app->home_icon->status_text->text(); }

  QTemporaryDir folder;
};

TEST_F(Photo, IsScaledAndTurnedAQuarterClockwise) {
  tap(*app->home_icon);
  EXPECT_EQ(camera.captures, 1);

  // The quarter turn swaps the sides before the width is scaled to 160: 300 by 400 becomes 400 by
  // 300, and 300 * 160 / 400 gives 120. For 2 by 1000 the height would come to 0.32, so it is held
  // at 1.
  const std::pair<QSize, int> cases[] = {
      {{300, 400}, 120}, {{400, 300}, 213}, {{50, 50}, 160}, {{2, 1000}, 1}};
  for (const auto& [size, height] : cases) {
    capture(size);
    const QImage stored = decodeImage(storage.files[kPhotoPath]);
    ASSERT_EQ(stored.size(), QSize(160, height));
    EXPECT_GT(qGray(stored.pixel(150, height / 2)), 240) << "the top edge is now the right one";
    EXPECT_LT(qGray(stored.pixel(10, height / 2)), 15);
    ASSERT_TRUE(app->home_icon->currentPhoto());
    EXPECT_EQ(app->home_icon->currentPhoto()->image().size(), stored.size());
  }
}

TEST_F(Photo, ReportsItsProgressOverTheCurrentHeaderPhoto) {
  storage.holds = true;
  capture({40, 30});
  EXPECT_EQ(status(), "Processing...");
  const TransferReports reports = storage.transfers.back().reports;

  navigate("Home");
  reports.progress({999, 1000});
  wait(0ms);
  // 99.9% is rounded down, so that 100% does not show before the end. status() reads the icon
  // anew, so this is the header as it stands after the navigation.
  EXPECT_EQ(status(), "Loading...\n99%");
  reports.error("no connection");
  wait(0ms);
  EXPECT_EQ(status(), "");
}

TEST_F(Photo, ACaptureThatCannotBeUsedChangesNothing) {
  camera.captureComplete(folder.filePath("missing.png"));
  capture({8001, 8001});  // too large to decode
  capture({30'000, 2});   // would be blown up to 2,400,000 by 160
  // Turned to 2 by 80 and widened to 160, it would be 6400 high.
  capture({80, 2});       // no device would decode the result
  cloud.supported = false;
  capture({40, 30});
  EXPECT_TRUE(storage.files.empty());
  EXPECT_EQ(status(), "");
}

using Flag = SocialTest;

TEST_F(Flag, FortyComeUpOneByOneInRowsOfFive) {
  tap("header_flag_icon");
  wait(kFrameTime);
  EXPECT_TRUE(shows("flag-of-CPU"));
  EXPECT_FALSE(shows("flag-of-Australia"));
  wait(1s);
  ASSERT_TRUE(shows("flag-of-Thailand"));
  // The fortieth flag has index 39, which is column 4 of row 7.
  EXPECT_EQ(find("flag-of-Thailand")->pos(), QPointF(4 * 85, 25 + 7 * 75));

  cloud.supported = false;
  tap("flag-of-Japan");
  tap("mc_close_button");
  EXPECT_FALSE(shows("flag-of-Japan"));
  EXPECT_TRUE(storage.files.empty());
}

TEST_F(Flag, TheHeaderChangesOnceTheUploadHasSucceededWhateverBecameOfTheScreen) {
  tap("header_flag_icon");
  wait(1s);
  storage.holds = true;
  tap("flag-of-Japan");
  EXPECT_FALSE(shows("flag-of-Japan"));
  const auto [path, reports] = storage.transfers.back();
  EXPECT_EQ(path, kFlagPath);

  const QImage stored = decodeImage(storage.files[kFlagPath]);
  ASSERT_EQ(stored.size(), QSize(200, 140));
  // JPEG has no transparency, so the flag must be laid on the panel colour before it is encoded.
  // The tolerance allows for the loss in compression.
  EXPECT_NEAR(stored.pixelColor(0, 0).blue(), theme::kPanel.blue(), 4) << "the corners are not black";

  storage.holds = false;
  // The chooser is open again when the first upload reports success, and the header must change
  // all the same.
  tap("header_flag_icon");
  EXPECT_NE(app->header_flag_icon->currentImage()->image(), stored);
  reports.success({});
  wait(0ms);
  EXPECT_EQ(app->header_flag_icon->currentImage()->image(), stored);
}

}  // namespace
}  // namespace qelvar::test
