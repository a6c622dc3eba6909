// The window: scales the stage to fit, and turns mouse and touch-screen input into touches.
#pragma once

#include <QGraphicsView>

#include "runtime/stage.h"

class QTouchEvent;

namespace qelvar {

class StageWindow : public QGraphicsView {
 public:
  explicit StageWindow(Stage& stage);

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& exposed) override;

 private:
  QPointF toStage(QPointF windowPos) const;
  void handleMouse(const QMouseEvent& event);
  void handleTouch(const QTouchEvent& event);
  void handleWheel(const QWheelEvent& event);

  Stage& stage_;
  std::map<int, QPointF> fingers_;
};

}  // namespace qelvar
