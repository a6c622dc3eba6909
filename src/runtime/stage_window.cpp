/*
 * Shows the stage scaled evenly to the window and turns mouse, touch and wheel events into calls
 * on the stage, in stage coordinates. These events are caught in viewportEvent and kept from
 * QGraphicsView, which handles the rest. The transform set on a resize is undone by toStage, so a
 * position means the same at any window size. The last place of each finger is remembered so that
 * a cancelled touch can be ended there.
 */
#include "runtime/stage_window.h"

#include <QScreen>
#include <QTouchEvent>

namespace qelvar {
namespace {

// The mouse shares the stage's map of touches with the fingers, so its id must differ from theirs.
constexpr int kMouseTouchId = -1;
constexpr qreal kLargestScreenShare = 0.9;
constexpr qreal kSmallestScale = 0.4;
constexpr qreal kWheelDistancePerStep = 0.6;  // one notch is 120 steps

}  // namespace

StageWindow::StageWindow(Stage& stage) : QGraphicsView(&stage), stage_(stage) {
  setFrameShape(NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setViewportUpdateMode(BoundingRectViewportUpdate);
  setContextMenuPolicy(Qt::NoContextMenu);
  setMinimumSize((stage.sceneRect().size() * kSmallestScale).toSize());
  // It is the viewport, not the view, that receives touch events, and a widget has to ask for
  // them.
  viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
  resize(StageWindow::sizeHint());
}

QSize StageWindow::sizeHint() const {
  const QSizeF size = stage_.sceneRect().size();
  const QSizeF room = QSizeF(screen()->availableSize()) * kLargestScreenShare;
  // Bounding first lets the stage shrink but not grow. With 900x900 of room, a stage of 1000x800
  // is bounded to 900x800 and then scaled to 900x720.
  return size.scaled(size.boundedTo(room), Qt::KeepAspectRatio).toSize();
}

void StageWindow::resizeEvent(QResizeEvent* event) {
  // Not fitInView, which leaves a margin and so blurs a window of the stage's own size.
  const qreal scale = std::min(viewport()->width() / stage_.width(), viewport()->height() / stage_.height());
  setTransform(QTransform::fromScale(scale, scale));
  QGraphicsView::resizeEvent(event);
}

// Covers whatever is parked off the stage.
void StageWindow::drawForeground(QPainter* painter, const QRectF& exposed) {
  const QRectF stage = stage_.sceneRect();
  if (stage.contains(exposed)) return;
  QPainterPath margins;
  // Two nested rectangles fill just the ring between them under the odd-even rule. Uniting with
  // the stage keeps the outer one around the inner one when only part of a margin is exposed.
  margins.addRect(exposed | stage);
  margins.addRect(stage);
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillPath(margins, Qt::black);
}

QPointF StageWindow::toStage(QPointF windowPos) const {
  return viewportTransform().inverted().map(windowPos);
}

bool StageWindow::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click arrives as this type instead of a press, so it has to
    // begin a touch too.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: handleMouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: handleTouch(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::Wheel: handleWheel(*static_cast<QWheelEvent*>(event)); break;
    default: return QGraphicsView::viewportEvent(event);
  }
  event->accept();
  return true;
}

void StageWindow::handleMouse(const QMouseEvent& event) {
  const QPointF pos = toStage(event.position());
  // A move reports no button, so it must come before the button test. While no button is held, the
  // stage knows no touch of this id and ignores the move.
  if (event.type() == QEvent::MouseMove) return stage_.touchMove(kMouseTouchId, pos);
  if (event.button() != Qt::LeftButton) return;
  if (event.type() == QEvent::MouseButtonRelease) return stage_.touchEnd(kMouseTouchId, pos);
  stage_.touchBegin(kMouseTouchId, pos);
}

void StageWindow::handleTouch(const QTouchEvent& event) {
  if (event.type() == QEvent::TouchCancel) {
    // The map is emptied before the stage runs any handler, so the loop walks a copy that no later
    // event can change.
    for (const auto& [id, pos] : std::exchange(fingers_, {})) stage_.touchEnd(id, pos);
    return;
  }
  if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return;  // a trackpad is a mouse
  for (const QEventPoint& point : event.points()) {
    const QPointF pos = fingers_[point.id()] = toStage(point.position());
    if (point.state() == QEventPoint::Pressed) stage_.touchBegin(point.id(), pos);
    if (point.state() == QEventPoint::Updated) stage_.touchMove(point.id(), pos);
    if (point.state() == QEventPoint::Released) {
      fingers_.erase(point.id());
      stage_.touchEnd(point.id(), pos);
    }
  }
}

void StageWindow::handleWheel(const QWheelEvent& event) {
  // Turning the wheel towards the user gives a negative delta, hence the sign: one such notch
  // scrolls 120 * 0.6 = 72 further down.
  stage_.wheel(toStage(event.position()), -event.angleDelta().y() * kWheelDistancePerStep);
}

}  // namespace qelvar
