// A card over the dimmed app, as the desktop's dialogs and adverts use.
#pragma once

#include "runtime/stage.h"
#include "util/kit.h"

namespace qelvar {

// Adds itself to the stage's overlay, and takes every touch. Its coordinates are the page's.
class Modal : public Clip {
 public:
  Modal(Stage& stage, QSizeF cardSize);

 protected:
  // What Escape does.
  virtual void cancel() = 0;
  // The card's area within its margins.
  QRectF content() const { return content_; }

 private:
  QRectF content_;
};

}  // namespace qelvar
