/*
 * Keeps a native input and its border at a place and size given in stage units. The setters store
 * a value and call `render`, by way of `restyle` for those that change the input's style. `render`
 * works everything out afresh from the stored values, so the setters can be called in any order.
 */
#include "util/native_text.h"

#include <QFontMetricsF>
#include <cmath>

#include "runtime/text_field.h"
#include "util/theme.h"

namespace qelvar {
namespace {

constexpr int kGutter = 4;

}  // namespace

NativeText::NativeText() : input(add<TextInput>(QRectF())), border_(add<Box>(QRectF(), theme::kClear)) {}

void NativeText::setFontSize(int size) {
  style_.fontSize = size;
  restyle();
}

void NativeText::setColor(const QColor& color) {
  style_.color = color;
  restyle();
}

void NativeText::setMaxChars(int count) {
  style_.maxChars = count;
  restyle();
}

void NativeText::setBorderThickness(int thickness) {
  borderThickness_ = thickness;
  render();
}

void NativeText::setWidth(int width) {
  width_ = width;
  render();
}

void NativeText::setStagePos(QPointF pos) {
  stagePos_ = pos;
  render();
}

void NativeText::restyle() {
  input->setStyle(style_);
  render();
}

void NativeText::render() {
  // Off the stage there may be no parent to measure against. The values wait in their fields until
  // `addedToStage` renders them, and `height()` is 0 until then.
  if (!isOnStage()) return;
  // Undoes the ancestors' transforms, so that one unit here is one unit of the stage.
  setTransform(QTransform::fromTranslate(stagePos_.x(), stagePos_.y()) *
               parentItem()->sceneTransform().inverted());

  const QFontMetricsF font(appFont(style_.fontSize));
  const qreal line = font.ascent() + font.descent();
  const qreal thickness = borderThickness_;
  // A line of 24 with a border of 2 gives 24 + 4 + 4 = 32; a fraction is cut off.
  height_ = static_cast<int>(line + 2 * thickness + kGutter);
  input->setViewport(
      {thickness, thickness, std::round(width_ - 2.5 * thickness), std::round(2 * line - style_.fontSize)});

  border_->setVisible(thickness > 0);
  border_->setRect({0, 0, width_ - thickness, static_cast<qreal>(height_)});
  border_->setOutline(Qt::black, thickness);
}

}  // namespace qelvar
