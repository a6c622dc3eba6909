/*
 * Checks a scrolling list driven by touches: taps that select, drags with inertia, spring-back at
 * the ends, and row placement as rows come and go. The fixture fills the list with 20 rows of 50,
 * 1000 in height behind a window of 300, and records the index of each selected row. Positions in
 * the tests follow from these numbers.
 */
#include "renderers/list_item_renderers.h"
#include "support/device.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

struct List : DeviceTest {
  List() {
    list->itemSelected.connect(list, [this](const ListRow* row) { selected.push_back(row->index); });
    for (int index = 0; index < 20; ++index) addRow(index);
  }

  ListRow* addRow(int index) {
    auto* row = new QCMainMenuListItemRenderer;
    row->index = index;
    row->setItemHeight(50);
    list->addListItem(row);
    return row;
  }

  TouchList* list = root().add<TouchList>(QSizeF(400, 300));
  std::vector<int> selected;
};

TEST_F(List, ATapSelectsButAScrollOrAPressOnAMovingListDoesNot) {
  tapAt({100, 75});
  tapAt({100, 325});  // a row is there, but clipped away
  drag({100, 250}, {100, 150}, 80ms);
  wait(50ms);
  // The finger moved 100, so anything clearly beyond that is inertia.
  EXPECT_GT(list->scrollOffset(), 110) << "no inertia";
  // This press lands on a moving list: it stops it and selects nothing. The same tap at rest picks
  // the row at (offset + 75) / 50.
  tapAt({100, 75});
  EXPECT_THAT(selected, ElementsAre(1));

  const qreal stoppedAt = list->scrollOffset();
  wait(1s);
  EXPECT_EQ(list->scrollOffset(), stoppedAt);
  tapAt({100, 75});
  EXPECT_THAT(selected, ElementsAre(1, static_cast<int>((stoppedAt + 75) / 50)));
}

TEST_F(List, SpringsBackAtBothEnds) {
  drag({100, 50}, {100, 250});
  EXPECT_LT(list->scrollOffset(), 0);
  wait(2s);
  EXPECT_EQ(list->scrollOffset(), 0);
  stage.wheel({100, 100}, 5000);
  wait(3s);
  // The end is 20 * 50 - 300 = 700, where the list settles after overshooting.
  EXPECT_EQ(list->scrollOffset(), 700);
}

TEST_F(List, RowsKeepTheirPlacesAndGrowByTheirClips) {
  list->removeListItem(0);
  EXPECT_EQ(list->rows().front()->y(), 50);

  auto* tall = new QCChatMenuListItemRenderer;
  tall->setItemHeight(50);
  tall->add<Box>(QRectF(0, 0, 100, 80), Qt::red);
  list->addListItem(tall);
  tall->setItemHeight(200);
  // The row was added with a box of 80 inside, which outweighs its item height of 50. Its later
  // height of 200 comes too late to move the next row, at 1000 + 80.
  EXPECT_EQ(tall->y(), 1000);
  EXPECT_EQ(addRow(99)->y(), 1080);
  list->scrollToEnd();
  EXPECT_EQ(list->rows().back()->stageBounds().bottom(), 300);
}

TEST_F(List, OnlyAListClearedWithoutStoppingSelectsAgain) {
  for (const bool stop : {false, true}) {
    list->removeListItems(stop);
    addRow(stop ? 2 : 1);
    tapAt({100, 25});
  }
  EXPECT_THAT(selected, ElementsAre(1));
}

// The fixture's own listener still records the first tap; the second finds no list.
TEST_F(List, MayBeRemovedByItsOwnSelection) {
  list->itemSelected.connect(list, [this] { list->remove(); });
  tapAt({100, 25});
  tapAt({100, 25});
  EXPECT_THAT(selected, ElementsAre(0));
}

}  // namespace
}  // namespace qelvar::test
