// The desktop's camera: asks for a picture file.
#pragma once

#include <QTemporaryDir>

#include "runtime/services/device.h"

namespace qelvar {

class FileCamera : public Camera, private QObject {
 public:
  bool isSupported() const override { return true; }
  Authorisation authorisation() const override { return Authorisation::AUTHORISED; }
  void requestAuthorisation() override {}
  void capture() override;

  // Hands the picture over lying on its side, as a phone's sensor does, so that the photo ends upright.
  void handOver(const QString& path);

 private:
  std::optional<QTemporaryDir> folder_;
};

}  // namespace qelvar
