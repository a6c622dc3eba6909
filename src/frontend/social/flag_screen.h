// The overlay on which the user picks a flag.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class FlagScreen : public Clip {
 public:
  explicit FlagScreen(FrontendModule& frontend);

  Clip* view = nullptr;
  Clip* mc_close_button = nullptr;

 private:
  void loadImage();
  void imageLoadComplete(const QImage& picture);
  void onFlagSelected(const QImage& picture);
  void onCloseButton() { frontendModule_.hideFlagScreen(); }

  // An upload outlives its screen.
  static void uploadSuccess(FrontendModule& frontend);
  static void uploadError(const QString& message);

  FrontendModule& frontendModule_;
  QStringList _countryList;  // those still to be loaded
  Clip* _flagContainer = nullptr;
};

}  // namespace qelvar
