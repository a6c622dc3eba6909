/*
 * Draws two modal cards on the stage: a list to choose one value from, and a waiting card with a
 * turning ring of dots. In the list a tap reports the change at once, the accept button reports
 * the marked index, and cancelling goes back to the opening one. Callers get a ShownCard as their
 * handle, while the card itself belongs to the stage's side. A stage must be attached before
 * either card is shown.
 */
#include "platform/desktop/stage_dialogs.h"

#include <cmath>
#include <numbers>

#include "platform/desktop/modal.h"
#include "renderers/list_item_renderers.h"

namespace qelvar {
namespace {

class PickerCard : public Modal {
 public:
  PickerCard(Stage& stage, const Picker& picker, Completion<int> changed, Completion<int> accepted)
      : Modal(stage, {352, listHeight(picker) + kTitleHeight + theme::kButtonHeight + 6 * theme::kGap}),
        opening_(picker.selected),
        changed_(std::move(changed)) {
    setName("picker");
    Column rows(content());
    addText(*this, "title", rows.next(kTitleHeight), picker.title, text::strong(19, Qt::AlignHCenter));
    addList(rows.next(listHeight(picker)), picker.values);
    // Must follow addList, which fills `marks_`. It sets the mark without calling `changed_`, as
    // opening the card is no change.
    mark(opening_);

    const QRectF buttons = rows.next(theme::kButtonHeight);
    addButton(*this, "cancel", cellOf(buttons, 0, 2), "Cancel", ButtonKind::PLAIN)->onPress(this, [this] {
      cancel();
    });
    addButton(*this, "accept", cellOf(buttons, 1, 2), picker.acceptLabel)
        ->onPress(this, [this, accepted = std::move(accepted)] {
          accepted(chosen_);
          remove();
        });
  }

 private:
  static constexpr qreal kTitleHeight = 40;
  static constexpr qreal kRowHeight = 44;
  static constexpr qreal kMostRowsShown = 6.5;  // half a row shows that there are more

  // Sizes both the card and the list area, so the two agree. Three values give 3 * 44 = 132; ten
  // are capped at 6.5 * 44 = 286, and the rest is reached by scrolling.
  static qreal listHeight(const Picker& picker) {
    return kRowHeight * std::min(static_cast<qreal>(picker.values.size()), kMostRowsShown);
  }

  void addList(const QRectF& area, const QStringList& values) {
    auto* list = add<TouchList>(area.size(), Qt::black, 0);
    list->setPos(area.topLeft());
    const QRectF cell = inset({0, 0, area.width(), kRowHeight}, 1.5 * theme::kGap, 2);
    for (const QString& value : values) {
      auto* row = new QCChatMenuListItemRenderer;
      // Read before this row's mark is pushed, so the first row gets 0 and a row's index is also
      // that of its mark and its value.
      row->index = static_cast<int>(marks_.size());
      row->setItemHeight(kRowHeight);
      marks_.push_back(addBox(*row, "mark", cell, theme::kBlue));
      addText(*row, "value", inset(cell, theme::kGap, 0), value, text::body(18, Qt::AlignHCenter));
      list->addListItem(row);
    }
    // Brings the middle of the opening row to the middle of the list. For row 10 in a list 286
    // high: 10.5 * 44 - 143 = 319.
    list->scrollTo((opening_ + 0.5) * kRowHeight - area.height() / 2);
    list->itemSelected.connect(this, [this](const ListRow* row) { choose(row->index); });
  }

  void mark(int index) {
    chosen_ = index;
    // `at` counts along with the marks, so the one at `index` shows and the others hide.
    for (int at = 0; Clip * mark : marks_) mark->setVisible(at++ == index);
  }

  void choose(int index) {
    // A tap on the marked row reports nothing, and neither does cancelling a picker whose choice
    // is still the opening one.
    if (index == chosen_) return;
    mark(index);
    changed_(index);
  }

  void cancel() override {
    // Goes through choose, so that a caller who followed the changes hears of the way back. Opened
    // at 2 and moved to 5, the picker reports 5, then 2 on cancelling.
    choose(opening_);
    remove();
  }

  int opening_;
  int chosen_ = 0;
  Completion<int> changed_;
  std::vector<Clip*> marks_;
};

class ActivityCard : public Modal {
 public:
  ActivityCard(Stage& stage, Completion<> cancelled)
      : Modal(stage, {224, 208}), cancelled_(std::move(cancelled)) {
    setName("activity");
    Column rows(content());
    addSpinner(rows.next(80).center());
    addText(*this, "title", rows.next(32), "Please wait", text::strong(17, Qt::AlignHCenter));
    addButton(*this, "cancel", rows.next(theme::kButtonHeight), "Cancel", ButtonKind::PLAIN)
        ->onPress(this, [this] { cancel(); });
  }

 private:
  // Eight dots stand 45 degrees apart on a circle of radius 24, with opacity rising from 1/8 to 1.
  // As y points down, both the dots' order and the rotation run clockwise, so the brightest dot
  // leads and the others fade behind it.
  void addSpinner(QPointF centre) {
    constexpr int kDots = 8;
    constexpr qreal kDot = 10;
    constexpr qreal kOrbit = 24;
    Clip* spinner = addGroup(*this, "spinner", centre);
    for (int i = 0; i < kDots; ++i) {
      const qreal angle = 2 * std::numbers::pi * i / kDots;
      const QRectF dot = centredAt(QPointF(std::cos(angle), std::sin(angle)) * kOrbit, kDot, kDot);
      spinner->add<Box>(dot, theme::kHighlight, kDot / 2)->setOpacity((i + 1.0) / kDots);
    }
    // One tick turns the ring by exactly one dot's distance, so the dots keep their places and
    // only the brightness seems to move: a full turn takes 8 * 100 ms. The remainder keeps the
    // angle below 360.
    every(100ms, [spinner] { spinner->setRotation(std::fmod(spinner->rotation() + 360.0 / kDots, 360)); });
  }

  void cancel() override {
    cancelled_();
    remove();
  }

  Completion<> cancelled_;
};

// The caller's hold on a card: destroying it removes the card. The pointer turns null if the card
// is destroyed first, for instance after a button closed it, and then there is nothing left to do.
class ShownCard : public Dialog {
 public:
  explicit ShownCard(Modal* card) : card_(card) {}
  ~ShownCard() override {
    if (card_) card_->remove();
  }

 private:
  QPointer<Modal> card_;
};

}  // namespace

std::unique_ptr<Dialog> StageDialogs::showPicker(const Picker& picker, Completion<int> changed,
                                                 Completion<int> accepted) {
  return std::make_unique<ShownCard>(
      new PickerCard(*stage_, picker, std::move(changed), std::move(accepted)));
}

std::unique_ptr<Dialog> StageDialogs::showActivity(Completion<> cancelled) {
  return std::make_unique<ShownCard>(new ActivityCard(*stage_, std::move(cancelled)));
}

}  // namespace qelvar
