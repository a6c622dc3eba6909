// The native single-line text input.
#pragma once

#include "runtime/clip.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace qelvar {

struct InputStyle {
  int fontSize = 20;
  int maxChars = 0;  // 0 for no limit
  bool masked = false;
  QColor color = Qt::white;
};

// It draws only its text and cursor, and leaves the display with its parent.
class TextInput : public Clip {
 public:
  explicit TextInput(const QRectF& viewport, const InputStyle& style = {});
  ~TextInput() override;

  QString text() const;
  void setText(const QString& text);
  void selectAll();
  const InputStyle& style() const { return style_; }
  void setStyle(const InputStyle& style);
  // In the parent's coordinates.
  void setViewport(const QRectF& viewport);

  // An input that is not on the stage yet takes the focus when it gets there.
  void assignFocus();
  bool isFocused() const;
  // Moves the focus to the next or previous input shown in `tree`.
  static void focusNext(const Clip& tree, bool forward);

  Signal<> textChanged;
  Signal<> returnPressed;
  Signal<> softKeyboardDeactivated;

 protected:
  void addedToStage() override;

 private:
  int cursorPositionAt(const Touch& touch) const;

  InputStyle style_;
  QGraphicsProxyWidget* proxy_;
  QLineEdit* edit_;
  int selectionAnchor_ = 0;
  bool wantsFocus_ = false;
};

}  // namespace qelvar
