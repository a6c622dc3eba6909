// Shows a user's photo from the cloud's file storage.
#pragma once

#include "runtime/services.h"
#include "util/kit.h"

namespace qelvar {

// The ids that stand for a fixed icon.
inline constexpr int kCpuPhotoId = -1;
inline constexpr int kLocalWhitePhotoId = -2;
inline constexpr int kLocalBlackPhotoId = -3;

// A square with its origin in the top left corner.
class DynamicProfilePhoto : public Clip {
 public:
  static constexpr qreal kSize = 100;

  explicit DynamicProfilePhoto(const Services& services);

  void init(int uid);
  // Goes back to the placeholder, if a photo is shown.
  void reset();
  // Writes the progress of a download or an upload over the photo.
  void showProgress(Progress progress);
  const Bitmap* currentPhoto() const { return photo_; }

  int user_id = 0;
  Clip* bg;
  Clip* default_profile_picture;
  Clip* cpu_profile_icon;
  Clip* red_pawn_profile_icon;
  Clip* blue_pawn_profile_icon;
  Clip* marker;
  TextField* status_text;

 private:
  void showPhoto(const QByteArray& bytes);
  void showFallback();

  const Services& services_;
  Bitmap* photo_ = nullptr;
};

}  // namespace qelvar
