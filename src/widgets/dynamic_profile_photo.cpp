#include "widgets/dynamic_profile_photo.h"

#include "runtime/images.h"
#include "runtime/log.h"
#include "widgets/user_files.h"

namespace qelvar {
namespace {

constexpr QRectF kArea{0, 0, DynamicProfilePhoto::kSize, DynamicProfilePhoto::kSize};
constexpr qreal kCornerRadius = 2 * theme::kRadius;  // photos are shown at about half their size

Clip* addAvatar(Clip& parent, const QString& name, const QString& avatar) {
  Art* art = addArt(parent, name, "avatars/" + avatar, kArea);
  art->setCornerRadius(kCornerRadius);
  art->hide();
  return art;
}

}  // namespace

DynamicProfilePhoto::DynamicProfilePhoto(const Services& services)
    : bg(addBox(*this, "bg", kArea, theme::kRaised, kCornerRadius)),
      default_profile_picture(addAvatar(*this, "default_profile_picture", "default")),
      cpu_profile_icon(addAvatar(*this, "cpu_profile_icon", "cpu")),
      red_pawn_profile_icon(addAvatar(*this, "red_pawn_profile_icon", "red-pawn")),
      blue_pawn_profile_icon(addAvatar(*this, "blue_pawn_profile_icon", "blue-pawn")),
      marker(addGroup(*this, "marker")),
      status_text(addText(*this, "status_text", kArea, {}, text::strong(15, Qt::AlignHCenter))),
      services_(services) {
  default_profile_picture->show();
}

void DynamicProfilePhoto::init(int uid) {
  user_id = uid;
  reset();
  if (uid < 0) showFallback();
  if (!services_.hasStorage()) return;

  const auto fail = [this](const QString& message) {
    debugLog("No photo: " + message);
    showFallback();
  };
  const auto advance = [this](Progress progress) {
    showProgress(progress);
    default_profile_picture->hide();
  };
  services_.storage.download(photoPathOf(uid), kLargestUserFile,
                             {.progress = {this, advance},
                              .success = {this, [this](const QByteArray& bytes) { showPhoto(bytes); }},
                              .error = {this, fail}});
}

void DynamicProfilePhoto::reset() {
  if (!photo_) return;
  default_profile_picture->show();
  bg->show();
  status_text->setText({});
  std::exchange(photo_, nullptr)->remove();
}

void DynamicProfilePhoto::showProgress(Progress progress) {
  status_text->setText(QStringLiteral("Loading...\n%1%").arg(progress.percent()));
}

void DynamicProfilePhoto::showPhoto(const QByteArray& bytes) {
  QImage image = decodeImage(bytes);
  if (image.isNull()) return showFallback();
  status_text->setText({});
  default_profile_picture->hide();
  bg->hide();
  marker->removeChildren();
  photo_ = marker->add<Bitmap>(std::move(image), kCornerRadius);
  photo_->setRect(kArea);
}

// The fixed icon of a special id, else the placeholder.
void DynamicProfilePhoto::showFallback() {
  status_text->setText({});
  const bool isLocalPlayer = user_id == kLocalWhitePhotoId || user_id == kLocalBlackPhotoId;
  cpu_profile_icon->setVisible(user_id == kCpuPhotoId);
  red_pawn_profile_icon->setVisible(user_id == kLocalWhitePhotoId);
  blue_pawn_profile_icon->setVisible(user_id == kLocalBlackPhotoId);
  default_profile_picture->setVisible(user_id != kCpuPhotoId && !isLocalPlayer);
  if (isLocalPlayer) bg->hide();
}

}  // namespace qelvar
