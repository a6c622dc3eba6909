// The touch-scrolling list control, and what it needs of its rows.
#pragma once

#include "runtime/shapes.h"

namespace qelvar {

class ListRow : public Clip {
 public:
  // A row id or an action code: set by the screen, and read back when the row is selected.
  int index = 0;

  virtual void setItemWidth(qreal width) = 0;
  // The press may still become a tap: show it, and raise `itemSelected` on the release.
  virtual void selectItem() = 0;
  virtual void unselectItem() = 0;

  Signal<> itemPressed;
  Signal<> itemSelected;
};

class TouchList : public Clip {
 public:
  explicit TouchList(QSizeF size, const QColor& background = Qt::black, qreal backgroundAlpha = 1);

  // Places the row below the earlier ones, by its height as it is now.
  void addListItem(ListRow* row);
  // The rows below keep their places.
  void removeListItem(int position);
  void removeListItem(ListRow* row);
  // A stopped list selects nothing and has no inertia; a list that is to be refilled is not stopped.
  void removeListItems(bool stop = true);
  const std::vector<ListRow*>& rows() const { return rows_; }

  // Makes the end of the content meet the lower edge.
  void scrollToEnd();
  // How far the content has moved up.
  qreal scrollOffset() const { return -content_->y(); }
  void scrollTo(qreal offset);

  Signal<ListRow*> itemSelected;

 protected:
  void removedFromStage() override;
  bool scrollByWheel(qreal distance) override;

 private:
  struct Grip {
    int touchId;
    qreal lastY;
    Duration lastTime;
    bool scrolling = false;
  };

  void onRowPressed(ListRow* row);
  void onRowSelected(ListRow* row);
  void unselectRow();
  void grab(const Touch& touch);
  void pull(const Touch& touch);
  void letGo(const Touch& touch);
  void coast();
  void coastOneTick();
  void halt();
  qreal nearestRestingOffset(qreal offset) const;
  void moveContent(qreal offset);

  Clip* content_;
  Box* scrollBar_;
  std::vector<ListRow*> rows_;
  qreal contentHeight_ = 0;
  bool restsAtEnd_ = false;  // where content that is shorter than the list sits
  bool stopped_ = false;
  QPointer<ListRow> pressedRow_;
  std::optional<Grip> grip_;
  qreal speed_ = 0;  // per tick
  Task coasting_;
};

}  // namespace qelvar
