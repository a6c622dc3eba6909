#include "runtime/stage.h"

#include <QKeyEvent>
#include <QPainter>

#include "runtime/text_input.h"

namespace qelvar {

Stage::Stage(QSizeF size, const QColor& background)
    : QGraphicsScene(QRectF({}, size)), root_(new Clip), overlay_(new Clip) {
  setItemIndexMethod(NoIndex);
  setBackgroundBrush(background);
  addItem(root_);
  addItem(overlay_);

  // Inputs take keys only in an active scene; which window gets the keys is the system's business.
  QEvent activate(QEvent::WindowActivate);
  QGraphicsScene::event(&activate);
}

Stage::~Stage() {
  // The app goes first: it may still dispose of its dialogs.
  for (Clip* layer : {root_, overlay_}) {
    scheduler().deleteRetired();
    delete layer;
  }
  scheduler().deleteRetired();
}

Clip* Stage::hitTest(QPointF pos) {
  if (!sceneRect().contains(pos)) return nullptr;
  Clip* hit = overlay_->hitTest(pos);
  return hit ? hit : root_->hitTest(pos);
}

void Stage::touchBegin(int id, QPointF pos) {
  touchEnd(id, pos);  // in case the system lost the end of this finger's last touch
  Chain chain;
  for (Clip* clip = hitTest(pos); clip; clip = clip->parentClip()) chain.emplace_back(clip);
  if (chain.empty()) return;
  touches_[id] = chain;
  deliver(chain, &Clip::pressed, id, pos);
}

void Stage::touchMove(int id, QPointF pos) {
  if (const auto touch = touches_.find(id); touch != touches_.end()) {
    deliver(touch->second, &Clip::moved, id, pos);
  }
}

void Stage::touchEnd(int id, QPointF pos) {
  if (const auto touch = touches_.extract(id)) deliver(touch.mapped(), &Clip::released, id, pos);
}

void Stage::deliver(const Chain& chain, Signal<const Touch&> Clip::*signal, int id, QPointF pos) {
  const Touch touch{id, pos, chain.front()};
  for (Clip* clip : chain) {
    if (!clip || !clip->isOnStage()) continue;
    if (signal == &Clip::moved) clip->followDrag(touch);
    (clip->*signal)(touch);
  }
}

void Stage::wheel(QPointF pos, qreal distance) {
  Clip* clip = hitTest(pos);
  while (clip && !clip->scrollByWheel(distance)) clip = clip->parentClip();
}

bool Stage::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key())) {
    event->accept();
    return true;
  }
  return QGraphicsScene::event(event);
}

// Returns whether the key is used up; the others go to the input that has the focus.
bool Stage::handleKey(int key) {
  if (const auto dialogs = overlay_->childClips(); !dialogs.empty()) {
    if (key == Qt::Key_Escape) escapePressed(dialogs.back());
    return true;
  }
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
  TextInput::focusNext(*root_, key == Qt::Key_Tab);
  return true;
}

QImage Stage::toImage(qreal scale) {
  QImage image((sceneRect().size() * scale).toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  render(&painter);
  return image;
}

}  // namespace qelvar
