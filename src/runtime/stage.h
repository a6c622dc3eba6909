// The stage: the root of the display tree, and where touches and keys enter it.
#pragma once

#include <QGraphicsScene>

#include "runtime/clip.h"

namespace qelvar {

class Stage : public QGraphicsScene {
 public:
  Stage(QSizeF size, const QColor& background);
  ~Stage() override;

  // Holds the app.
  Clip& root() { return *root_; }
  // Holds what the device shows over the app: pickers, dialogs, adverts.
  Clip& overlay() { return *overlay_; }

  void touchBegin(int id, QPointF pos);
  void touchMove(int id, QPointF pos);
  void touchEnd(int id, QPointF pos);
  void wheel(QPointF pos, qreal distance);
  Clip* hitTest(QPointF pos);

  // Emitted for the overlay's topmost clip, which may take it as a cancel.
  Signal<Clip*> escapePressed;

  QImage toImage(qreal scale = 1);

 protected:
  bool event(QEvent* event) override;

 private:
  // The pressed clip, then its ancestors.
  using Chain = std::vector<QPointer<Clip>>;

  static void deliver(const Chain& chain, Signal<const Touch&> Clip::*signal, int id, QPointF pos);
  bool handleKey(int key);

  Clip* root_;
  Clip* overlay_;
  std::map<int, Chain> touches_;
};

}  // namespace qelvar
