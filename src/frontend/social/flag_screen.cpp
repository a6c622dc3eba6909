/*
 * Shows a grid of flags and uploads the one that is pressed as the user's flag. _countryList works
 * as a queue: loadImage reads the picture of its first name a frame later, and imageLoadComplete
 * takes that name off, places the flag and asks for the next one until the queue is empty. A press
 * leads to onFlagSelected, which encodes the picture, starts the upload and closes the screen
 * without waiting for the result.
 */
#include "frontend/social/flag_screen.h"

#include "frontend/views/social_views.h"
#include "runtime/images.h"
#include "runtime/log.h"
#include "widgets/dynamic_flag.h"
#include "widgets/user_files.h"

namespace qelvar {
namespace {

// As they stand in the grid.
// clang-format off
constexpr const char* kCountries[] = {
    "CPU", "Australia", "Brazil", "Cameroon", "Canada",
    "China", "Colombia", "France", "Germany", "India",
    "Israel", "Italy", "Japan", "Korea-South", "Mexico",
    "Nigeria", "Philippines", "Russia", "South-Africa", "Spain",
    "United-Kingdom", "United-States-of-America", "Argentina", "Dominican-Republic", "Ecuador",
    "Egypt", "Ghana", "Greece", "Guatemala", "Ireland",
    "Jamaica", "Netherlands", "Portugal", "Serbia", "Singapore",
    "Switzerland", "United-Arab-Emirates", "Uruguay", "Sweden", "Thailand",
};
// clang-format on

constexpr int kColumns = 5;
constexpr QSizeF kPitch{85, 75};
constexpr qreal kFirstRowY = 25;
constexpr qreal kFlagScale = 0.35;

}  // namespace

FlagScreen::FlagScreen(FrontendModule& frontend) : frontendModule_(frontend) {
  view = buildLayout<FlagScreenAndroidView, FlagScreeniOSView>(*this,
                                                               QELVAR_SLOTS(mc_close_button, _flagContainer));
  for (const char* country : kCountries) _countryList << QStringLiteral("flag-of-") + country;
  mc_close_button->onPress(this, [this] { onCloseButton(); });
  loadImage();
}

// One picture a frame, so that the screen is there at once.
void FlagScreen::loadImage() {
  // The name stays at the head of the list here. It is taken off in imageLoadComplete, which needs
  // it for the flag's name.
  after(kFrameTime, [this] {
    const QImage picture = loadImageAsset("assets/flags/" + _countryList.first() + ".png");
    if (!picture.isNull()) imageLoadComplete(picture);
  });
}

void FlagScreen::imageLoadComplete(const QImage& picture) {
  // The number of flags already placed gives the next cell. With 7 in the container the division
  // by 5 gives row 1 and column 2, so the flag goes to x = 2 * 85 = 170 and y = 25 + 1 * 75 = 100.
  const auto [row, column] = std::div(static_cast<int>(_flagContainer->childClips().size()), kColumns);
  auto* flag = _flagContainer->add<Bitmap>(picture);
  flag->setName(_countryList.takeFirst());
  flag->setScale(kFlagScale);
  flag->setPos(column * kPitch.width(), kFirstRowY + row * kPitch.height());
  flag->onPress(this, [this, flag] { onFlagSelected(flag->image()); });
  if (!_countryList.isEmpty()) loadImage();
}

void FlagScreen::onFlagSelected(const QImage& picture) {
  // The callbacks below capture this reference and not `this`, since the screen is closed before
  // the upload ends.
  FrontendModule& frontend = frontendModule_;
  if (!frontend.services().hasStorage()) return;
  // JPEG has no transparency, so the picture is first laid on the panel colour.
  const QByteArray jpeg = encodeJpeg(flattened(picture, theme::kPanel), kUserFileJpegQuality);
  if (jpeg.isEmpty()) return uploadError("it could not be encoded");

  frontend.services().storage.upload(
      flagPathOf(frontend.userSession.USER_ID), jpeg,
      {.success = {&frontend, [&frontend] { uploadSuccess(frontend); }}, .error = {&frontend, uploadError}});
  frontend.hideFlagScreen();
}

void FlagScreen::uploadSuccess(FrontendModule& frontend) {
  debugLog("The flag is uploaded");
  // Only now is the new file in the storage, so the header's icon is set up again with the same
  // user id.
  frontend.header_flag_icon->init(frontend.userSession.USER_ID);
}

void FlagScreen::uploadError(const QString& message) { debugLog("The flag was not uploaded: " + message); }

}  // namespace qelvar
