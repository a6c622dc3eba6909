// A text field: plain text that never leaves its rectangle.
#pragma once

#include <QFont>

#include "runtime/clip.h"

namespace qelvar {

struct TextStyle {
  int size = 16;
  QColor color = QColor(0xEAEAEA);
  QFont::Weight weight = QFont::Normal;
  Qt::Alignment align = Qt::AlignLeft;  // centred vertically unless it says otherwise
  bool wraps = false;                   // else each line that is too long ends in an ellipsis
  bool tabular = false;                 // digits of one width, for a single line of figures that change
};

// Inter, which serves for every font family that the app names.
QFont appFont(int size, QFont::Weight weight = QFont::Normal);

class TextField : public Clip {
 public:
  TextField(const QRectF& rect, QString text, const TextStyle& style);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  Signal<> textChanged;

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setColor(const QColor& color);

  void setWidth(qreal width);
  // The width that the text would need on one line, and the height that it takes in the field.
  qreal textWidth() const;
  qreal textHeight() const;
  // Whether the field shows less than its whole text.
  bool isCut() const;

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  int textFlags() const;
  QString elidedText() const;
  void paintTabular(QPainter& painter) const;

  QString text_;
  TextStyle style_;
  QFont font_;
  // What `elidedText` gave for a width; working it out costs as much as drawing it.
  std::optional<std::pair<qreal, QString>> shown_;
};

}  // namespace qelvar
