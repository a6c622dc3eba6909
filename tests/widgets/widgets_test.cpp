/*
 * Tests the shared widgets on a simulated device: popups, photos, flags, the picker, and finally a
 * page that shows them together. The device's storage, cloud and dialogs are set up by each test,
 * and wait() moves time on, so loading and fading can be checked at exact moments. The page at the
 * end runs in both looks and saves pictures as well as checking a few positions.
 */
#include "renderers/list_item_renderers.h"
#include "runtime/images.h"
#include "runtime/text_input.h"
#include "support/device.h"
#include "widgets/are_you_sure_popup.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"
#include "widgets/long_bar_header.h"
#include "widgets/rank_icon.h"
#include "widgets/row_widgets.h"
#include "widgets/user_files.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using Widgets = DeviceTest;

QByteArray jpegOf(const QString& country) {
  return encodeJpeg(loadImageAsset("assets/flags/flag-of-" + country + ".png"), kUserFileJpegQuality);
}

// The fade takes 1 s: at 999 ms Yes still answers, and 1 ms later the popup is deleted, which the
// QPointer shows by turning null. The last wait passes the 4 s mark, where the fade scheduled at
// the start would run on a popup that is gone.
TEST_F(Widgets, PopupButtonsWorkWhileItFadesAndNothingOutlivesIt) {
  const QPointer popup = root().add<AreYouSurePopup>();
  popup->after(4s, &AreYouSurePopup::fadeOut);
  popup->mc_no->onPress(popup, [&] { popup->fadeOut(); });
  int confirmed = 0;
  popup->mc_yes->onPress(popup, [&] { ++confirmed; });

  tap("No");
  wait(999ms);
  tap("Yes");
  EXPECT_EQ(confirmed, 1);
  wait(1ms);
  EXPECT_FALSE(popup);
  wait(10s);
}

TEST_F(Widgets, PhotoGoesFromPlaceholderThroughProgressToThePicture) {
  // Keeps the transfer open, so the test itself decides when progress and success are reported.
  storage.holds = true;
  auto* photo = root().add<DynamicProfilePhoto>(services);
  photo->init(7);
  const auto [path, reports] = storage.transfers.back();
  EXPECT_EQ(path, "user_photos/profilepic_uid7.jpg");

  // 99.9 per cent must show as 99, so the figure is rounded down and does not claim 100 before the
  // end.
  reports.progress({999, 1000});
  wait(0ms);
  EXPECT_THAT(texts(), ElementsAre("Loading...\n99%"));
  EXPECT_FALSE(shows("default_profile_picture"));
  reports.success(jpegOf("Japan"));
  wait(0ms);
  EXPECT_THAT(texts(), ElementsAre());
  EXPECT_TRUE(photo->currentPhoto());

  // Loading the same id again drops the picture at once and goes back to the placeholder until a
  // new answer comes.
  photo->init(7);
  EXPECT_TRUE(shows("default_profile_picture") && !photo->currentPhoto());
}

TEST_F(Widgets, PhotoFallsBackByItsId) {
  // This id has a file that cannot be decoded, whereas 7 has no file at all; both must end at the
  // default picture.
  storage.files[photoPathOf(8)] = "not a picture";
  const std::pair<int, const char*> cases[] = {{-1, "cpu_profile_icon"},
                                               {-2, "red_pawn_profile_icon"},
                                               {-3, "blue_pawn_profile_icon"},
                                               {7, "default_profile_picture"},
                                               {8, "default_profile_picture"}};
  for (const bool supported : {true, false}) {
    cloud.supported = supported;
    for (const auto& [uid, picture] : cases) {
      // Clears the previous photo, whose picture could otherwise satisfy the check for this one.
      root().removeChildren();
      root().add<DynamicProfilePhoto>(services)->init(uid);
      wait(0ms);
      EXPECT_TRUE(shows(picture)) << uid;
      EXPECT_EQ(shows("default_profile_picture"), uid > 0) << uid;
    }
  }
  // The two passes set up ten photos, but only five transfers may be recorded.
  EXPECT_EQ(storage.transfers.size(), std::size(cases));
}

TEST_F(Widgets, FlagFallsBackUnlessItsFileIsThereAndReadable) {
  // Flag 1 is the good one. Flag 2 is no image, flag 3 is a real JPEG padded beyond the size
  // limit, and flag 4 has 16 million pixels in a file kept small by quality 1. Copying from an
  // area outside the source image fills it with zeros, so its content does not depend on
  // uninitialised memory. Id 0 has no file.
  storage.files = {{"user_flags/flag_uid1.jpg", jpegOf("Japan")},
                   {flagPathOf(2), "not a picture"},
                   {flagPathOf(3), jpegOf("Japan") + QByteArray(kLargestUserFile, 0)},
                   {flagPathOf(4),
                    encodeJpeg(QImage(4000, 4000, QImage::Format_Grayscale8).copy(-4000, 0, 4000, 4000), 1)}};
  const QImage fallback = loadImageAsset("assets/flags/flag-of-CPU.png");
  auto* flag = root().add<DynamicFlag>(services);
  for (int uid = 0; uid <= 4; ++uid) {
    flag->init(uid);
    // The old image is gone as soon as init returns, before the new answer is handled, so one
    // user's flag does not stay up for the next.
    EXPECT_FALSE(flag->currentImage());
    wait(0ms);
    EXPECT_EQ(flag->currentImage()->image() == fallback, uid != 1) << uid;
  }
}

TEST_F(Widgets, PickerReportsChoicesAndACancelUndoesThem) {
  QStringList log;
  const auto show = [&] {
    return dialogs.showPicker({"Select", {"a", "b", "c"}, 1},
                              {&stage, [&](int index) { log << "changed " + QString::number(index); }},
                              {&stage, [&](int index) { log << "accepted " + QString::number(index); }});
  };
  auto picker = show();
  tap("c");
  tap("Done");
  picker = show();
  tap("a");
  // The picker opened at index 1 and "a" moved it to 0, so cancelling reports a change back to 1
  // and no acceptance.
  key(Qt::Key_Escape);
  EXPECT_FALSE(shows("picker"));
  picker = show();
  // Releasing the handle closes the picker without a report, which is why the log ends with the
  // cancel.
  picker.reset();
  EXPECT_FALSE(shows("picker"));
  EXPECT_THAT(log, ElementsAre("changed 2", "accepted 2", "changed 0", "changed 1"));
}

// Holds a list for the header bars and a page for the other widgets, with helpers that build and
// place them. Both members are created under the root in declaration order, the list first.
struct KitPicture : InBothLooks<> {
  template <typename Bar>
  Bar* addBar(const QString& centre, const QString& left = {}, const QString& right = {}) {
    auto* row = new QCChatMenuListItemRenderer;
    auto* bar = row->add<Bar>();
    bar->setScale(metrics().barScale);
    bar->mc_header->setText(centre);
    bar->mc_header_left_align->setText(left);
    bar->mc_header_right_corner->setText(right);
    row->setItemHeight(52);
    list->addListItem(row);
    return bar;
  }

  template <typename T, typename... Args>
  T* place(QPointF pos, qreal scale, Args&&... args) {
    T* clip = page->add<T>(std::forward<Args>(args)...);
    clip->setPos(pos);
    clip->setScale(scale);
    return clip;
  }

  TouchList* list = root().add<TouchList>(metrics().stage, Qt::black, 0);
  Clip* page = addPage(root(), {});
};
QELVAR_IN_BOTH_LOOKS(KitPicture);

TEST_P(KitPicture, ShowsEveryPart) {
  list->setPos(4, 8);
  addBar<GenericLongBlackBarHeader>("The Kit", "Back")->mc_back_arrow->show();
  addBar<GenericLongGrayBarHeader>("Classic");
  // Markup, Chinese, Arabic and a long run of wide letters compete with the number on the right;
  // the left text has to give way and not run into it.
  const auto* crowded = addBar<GenericLongTealBarHeader>({}, "<b>棋士</b> لاعب " + QString(40, 'W'), "1218");
  addBar<GenericLongBlueBarHeader>({}, "A request");
  EXPECT_FALSE(crowded->mc_header_left_align->overlaps(*crowded->mc_header_right_corner));

  place<UIAcceptButton>({364, 170}, 1);
  place<UIDeclineButton>({418, 170}, 1);
  place<SocialButtonGroup>({8, 224}, 1);
  storage.files = {{photoPathOf(1), jpegOf("Brazil")}, {flagPathOf(1), jpegOf("Canada")}};
  // The photos stand 64 apart, from x = 8 for -3 to x = 264 for 1. Only user 1 has files, so the
  // other ids show their fallbacks; flags are drawn for 0 and 1 alone, at y = 328 and 358.
  for (int uid = -3; uid <= 1; ++uid) {
    place<DynamicProfilePhoto>({200.0 + 64 * uid, 328}, 0.56, services)->init(uid);
    if (uid >= 0) place<DynamicFlag>({328, 328.0 + 30 * uid}, 0.18, services)->init(uid);
  }
  place<RankIcon>({376, 332}, 0.6, 12);
  place<GreenCheckmark>({452, 356}, 1);
  addSwitch(*page, {}, {36, 424})->gotoLabel("on");
  addSwitch(*page, {}, {100, 424});
  addMenuIcon(*page, {}, {168, 424});
  addButton(*page, {}, {208, 400, 264, 48}, "Settings", ButtonKind::PLAIN, "settings");
  for (const bool masked : {false, true}) {
    const TextField* field = addField(*page, {}, cellOf({8, 464, 464, 48}, masked ? 1 : 0, 2));
    // The tap gives the new input the focus, so the typing that follows goes to it. The second
    // round types the same name into a masked field.
    tap(*page->add<TextInput>(field->mapRectToParent(field->rect()), InputStyle{.masked = masked}));
    type("Kai Jones");
  }
  savePicture("kit");

  auto* popup = root().add<AreYouSurePopup>();
  popup->mc_title->setText("Purchase Kit with your Coins?");
  popup->setPos(75, 250);
  savePicture("kit-question");
  popup->makeNotice("Qelvar Chess App Store link copied to Clipboard.");
  EXPECT_FALSE(popup->mc_title->isCut());
  // The notice has a single button, which must stand in the middle of the stage.
  EXPECT_NEAR(centreOf("OK").x(), stage.width() / 2, 0.01);
  savePicture("kit-notice");
  // Removed so that it does not show in the dialog pictures below.
  popup->destroy();

  // The handle has to be kept, since the dialog closes when it is released. Assigning the next
  // dialog to it therefore takes the picker away before the activity picture is saved. The start
  // index 5 selects "6".
  auto dialog =
      dialogs.showPicker({"Select Month", QString("1 2 3 4 5 6 7 8 9 10 11 12").split(' '), 5}, {}, {});
  savePicture("kit-picker");
  dialog = dialogs.showActivity({});
  savePicture("kit-activity");
}

}  // namespace
}  // namespace qelvar::test
