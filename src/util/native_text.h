// Wraps a native text input so that a screen can handle it like any of its clips.
#pragma once

#include "runtime/shapes.h"
#include "runtime/text_input.h"

namespace qelvar {

// A single line in Inter. Its place and sizes are in stage coordinates, whatever its parent is, and take
// effect while it is on the stage. It serves one stay there.
class NativeText : public Clip {
 public:
  NativeText();

  void setFontSize(int size);
  void setColor(const QColor& color);
  void setMaxChars(int count);
  void setBorderThickness(int thickness);
  void setWidth(int width);
  void setStagePos(QPointF pos);

  int borderThickness() const { return borderThickness_; }
  int width() const { return width_; }
  // Follows from the font.
  int height() const { return height_; }
  QPointF stagePos() const { return stagePos_; }

  QString text() const { return input->text(); }
  void setText(const QString& text) { input->setText(text); }
  void assignFocus() { input->assignFocus(); }

  // Listeners for the input's own events connect here.
  TextInput* const input;

  // For the caller, which keeps the input's home position in them.
  qreal originX = 0;
  qreal originY = 0;

 protected:
  void addedToStage() override { render(); }

 private:
  void restyle();
  void render();

  Box* border_;
  InputStyle style_;
  QPointF stagePos_;
  int width_ = 0;
  int height_ = 0;
  int borderThickness_ = 0;
};

}  // namespace qelvar
