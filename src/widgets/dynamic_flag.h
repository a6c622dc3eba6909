// Shows a user's flag from the cloud's file storage.
#pragma once

#include "runtime/services.h"
#include "runtime/shapes.h"

namespace qelvar {

// Its origin is the top left corner. It is empty until its image arrives.
class DynamicFlag : public Clip {
 public:
  // The size of the app's flag pictures. A stored file of another size is fitted to it, so that no user's
  // flag can cover its neighbours.
  static constexpr QSizeF kSize{200, 140};

  explicit DynamicFlag(const Services& services);

  void init(int uid);
  const Bitmap* currentImage() const { return image_; }

  int user_id = 0;

 private:
  void showImage(const QImage& image);

  const Services& services_;
  Bitmap* image_ = nullptr;
};

}  // namespace qelvar
