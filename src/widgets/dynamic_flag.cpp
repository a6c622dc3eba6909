#include "widgets/dynamic_flag.h"

#include "runtime/images.h"
#include "runtime/log.h"
#include "widgets/user_files.h"

namespace qelvar {
namespace {

constexpr qreal kCornerRadius = 20;

const QImage& fallbackFlag() {
  static const QImage flag = loadImageAsset("assets/flags/flag-of-CPU.png");
  return flag;
}

}  // namespace

DynamicFlag::DynamicFlag(const Services& services) : services_(services) { setRect({{}, kSize}); }

void DynamicFlag::init(int uid) {
  user_id = uid;
  if (image_) std::exchange(image_, nullptr)->remove();
  if (!services_.hasStorage()) return showImage(fallbackFlag());

  const auto fail = [this](const QString& message) {
    debugLog("No flag: " + message);
    showImage(fallbackFlag());
  };
  services_.storage.download(
      flagPathOf(uid), kLargestUserFile,
      {.success = {this, [this](const QByteArray& bytes) { showImage(decodeImage(bytes)); }},
       .error = {this, fail}});
}

void DynamicFlag::showImage(const QImage& image) {
  removeChildren();
  image_ = add<Bitmap>(image.isNull() ? fallbackFlag() : image, kCornerRadius);
  image_->setRect(rect());
}

}  // namespace qelvar
