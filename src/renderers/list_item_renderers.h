// The rows of the touch-scrolling lists: one implementation, in four looks.
#pragma once

#include "runtime/text_field.h"
#include "runtime/touch_list.h"

namespace qelvar {

enum class RowLook { CHAT, SLIM, MAIN, SIDEBAR };

class ListItemRenderer : public ListRow {
 public:
  explicit ListItemRenderer(RowLook look);

  // What the row draws as text.
  QString data() const { return textField_->text(); }
  void setData(const QString& data) { textField_->setText(data); }

  qreal itemWidth() const { return rect().width(); }
  qreal itemHeight() const { return rect().height(); }
  void setItemWidth(qreal width) override { resize({width, itemHeight()}); }
  void setItemHeight(qreal height) { resize({itemWidth(), height}); }

  void selectItem() override;
  void unselectItem() override;
  bool isPressed() const { return shadow_ != nullptr; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void removedFromStage() override;

 private:
  void resize(QSizeF size);

  RowLook look_;
  TextField* textField_;
  Clip* shadow_ = nullptr;
};

template <RowLook kLook>
struct RowOfLook : ListItemRenderer {
  RowOfLook() : ListItemRenderer(kLook) {}
};

// Draws nothing of its own: the holder into which screens put their bars and widgets.
using QCChatMenuListItemRenderer = RowOfLook<RowLook::CHAT>;
using QCSlimMenuListItemRenderer = RowOfLook<RowLook::SLIM>;
using QCMainMenuListItemRenderer = RowOfLook<RowLook::MAIN>;
using QCSidebarMenuListItemRenderer = RowOfLook<RowLook::SIDEBAR>;

}  // namespace qelvar
