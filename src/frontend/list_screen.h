// A full screen that is one list of bars under the header.
#pragma once

#include "frontend/screen.h"
#include "renderers/list_item_renderers.h"
#include "widgets/long_bar_header.h"
#include "widgets/row_widgets.h"

namespace qelvar {

// A row that holds a long bar.
class BarRow : public QCChatMenuListItemRenderer {
 public:
  static constexpr qreal kTitleHeight = 65;
  static constexpr qreal kHeight = 52;
  // The visible bar, in the coordinates of `widgets`.
  static constexpr QRectF kBar{theme::kGap, 2.5, kPageWidth - 2 * theme::kGap, 46.5};

  BarRow(BarColor color, int rowIndex, qreal height);

  // Mixes the colour into the bar's background, so that its texts stay as legible as they were.
  void tintBar(const Tint& tint, Duration duration = 100ms);
  // Keeps the bar's texts out of this much of its right end, in page units.
  void reserveRightEnd(qreal width);
  // Both stand at the right end, in one group, and carry the request's id.
  std::pair<UIAcceptButton*, UIDeclineButton*> addRequestButtons(int requestId);

  GenericLongBarHeaderBase* const bar;
  // For what lies over the bar. Its units are those of the page.
  Clip* const widgets;
};

// Begins the left text of a row, and leaves room for its pictures.
inline const QString kRoomForPictures(11, ' ');

// Grey and teal in turn, from position 0.
constexpr BarColor alternatingBar(int position) {
  return position % 2 == 0 ? BarColor::GRAY : BarColor::TEAL;
}

inline constexpr Tint kGreenTint{QColor(0, 255, 0), 0.25};
inline constexpr Tint kRedTint{QColor(255, 0, 0), 0.25};

class ListScreen : public Screen {
 protected:
  using Screen::Screen;

  // The list reaches to the foot of the stage, unless it is given a size.
  void createList();
  void createList(QSizeF size);
  void removeList();

  // Answers go by their `cmd`, so those that another screen asked for come here too. This says whether to
  // fill that section now: each is filled once, in the order of their numbers from 0, while the screen shows.
  bool beginSection(int section = 0);

  BarRow* addBarRow(BarColor color, int index, qreal height = BarRow::kHeight);
  BarRow* addTitleRow(const QString& title, int index = 0);
  // A black row with the back arrow.
  BarRow* addBackRow(const QString& text = "Back", int index = 0);
  // A grey row with a centred text, and one of assets/art/icons before it.
  BarRow* addMenuRow(const QString& text, int index, const QString& icon = {});

  // Says, in the space under the rows, why there are no more of them. It goes when they go.
  void addEmptyNote(const QString& icon, const QString& title, const QString& hint);

  // Tints the row of that index as the current choice, and clears the earlier one. The first is tinted
  // quickly.
  void markChoice(int index);

  virtual void handlelistItemSelected(ListRow& /*row*/) {}

  // None before `createList` and after `removeList`.
  TouchList* list = nullptr;

 private:
  QPointer<BarRow> choice_;
  int nextSection_ = 0;
};

}  // namespace qelvar
