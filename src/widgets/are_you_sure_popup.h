// The confirm and notice popup, built anew for every use.
#pragma once

#include <QVariantMap>

#include "util/kit.h"

namespace qelvar {

// Wherever its origin is placed, its card shows in the middle of the stage.
class AreYouSurePopup : public Clip {
 public:
  AreYouSurePopup();

  // Leaves only the green button, labelled "OK".
  void makeNotice(const QString& notice);
  void fadeOut();
  void destroy();

  Clip* mc_locklayer;
  TextField* mc_title;
  Button* mc_yes;
  Button* mc_no;
  TextField* mc_green_button_text;
  TextField* mc_red_button_text;
  // For the caller.
  QVariantMap data;

 protected:
  void addedToStage() override { centreCard(); }

 private:
  void centreCard();

  Clip* card_;
};

}  // namespace qelvar
