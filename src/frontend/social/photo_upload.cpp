// From the camera to the file storage: the user's photo is made small, turned upright and uploaded.

#include "frontend/frontend_module.h"
#include "runtime/images.h"
#include "runtime/log.h"
#include "widgets/dynamic_profile_photo.h"
#include "widgets/user_files.h"

namespace qelvar {
namespace {

// The height before the quarter turn, and so the width of the photo that is uploaded.
constexpr int kScaledHeight = 160;

// Empty for a picture so wide that no device would show the result.
QByteArray photoFileOf(const QImage& capture) {
  // The height is fixed and the width follows the ratio: 4000 x 3000 gives 1.333 and a width of
  // 213, which the turn makes 160 x 213. The capture must not be null, as its height is the
  // divisor.
  const double ratio = static_cast<double>(capture.width()) / capture.height();
  // A very narrow picture would otherwise get no width at all: 10 x 4000 gives 0.4, which is cut
  // to 0 and raised to 1.
  const qint64 width = std::max(static_cast<qint64>(kScaledHeight * ratio), qint64{1});
  // Tested before scaling, so that no huge image is allocated, and in 64 bits, so that the product
  // does not overflow and the cast to int below keeps its value.
  if (width * kScaledHeight > kMostPixelsOfADownload) return {};

  const QImage scaled =
      capture.scaled(static_cast<int>(width), kScaledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A phone's sensor lies on its side.
  const QImage upright = flattened(scaled, theme::kRaised).transformed(QTransform().rotate(90));
  const QByteArray jpeg = encodeJpeg(upright, kUserFileJpegQuality);
  return jpeg.size() <= kLargestUserFile ? jpeg : QByteArray();
}

}  // namespace

void FrontendModule::editProfilePicture() { services_.camera.capture(); }

// Without a storage the file is not even read. A file that yields no picture is dropped here,
// which keeps a height of 0 away from photoFileOf.
void FrontendModule::onCaptureComplete(const QString& path) {
  if (!services_.hasStorage()) return;
  if (const QImage picture = loadImageFile(path); !picture.isNull()) localImageLoadComplete(picture);
}

void FrontendModule::localImageLoadComplete(const QImage& picture) {
  const QByteArray jpeg = photoFileOf(picture);
  // An empty array is the sign of a refusal. Returning before the status text is set leaves
  // nothing to clear.
  if (jpeg.isEmpty()) return debugLog("The picture is too wide for a photo");
  home_icon->status_text->setText("Processing...");
  services_.storage.upload(
      photoPathOf(userSession.USER_ID), jpeg,
      {.progress = {this, [this](Progress progress) { profilePhotoUploadProgress(progress); }},
       .success = {this, [this] { profilePhotoUploadSuccess(); }},
       .error = {this, [this](const QString& message) { profilePhotoUploadError(message); }}});
}

void FrontendModule::profilePhotoUploadProgress(Progress progress) { home_icon->showProgress(progress); }

// Success and error both end here, so "Processing..." does not stay behind in either case.
void FrontendModule::profilePhotoUploadComplete() { home_icon->status_text->setText({}); }

void FrontendModule::profilePhotoUploadSuccess() {
  profilePhotoUploadComplete();
  home_icon->init(userSession.USER_ID);
}

void FrontendModule::profilePhotoUploadError(const QString& message) {
  debugLog("The photo was not uploaded: " + message);
  profilePhotoUploadComplete();
}

}  // namespace qelvar
