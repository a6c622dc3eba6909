/*
 * Builds the list of kits with a showcase of the one in play, and handles choosing and buying. A
 * tapped row is matched to its kit by index. An owned kit is written to the settings and the
 * showcase redrawn; a locked one raises a question, and a yes to it sends a request to the server.
 * The answer arrives in `receivedUnlockKitStatus`, which records the purchase and opens the kits
 * screen anew. Question and notice share `_confirmPopup`, so a new one replaces the old.
 */
#include "frontend/settings/kits_screen.h"

#include <numeric>

#include "frontend/buttons/coins_icon.h"
#include "frontend/views/decoration.h"
#include "frontend/views/header_view.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

// One row of the list. Whether a kit is sold rests on `unlocked` alone, so a sold kit must fill in
// all three of the last fields, and a free one leaves them null.
struct Kit {
  int row;
  KitType type;
  const char* title;
  const char* sample;
  // The rest is for the kits that are sold. The price is only shown: the server knows what it charges.
  const char* wireName = nullptr;
  const char* price = nullptr;
  // Names the frontend's field for this kit. Only the value 1 counts as owned.
  int FrontendModule::*unlocked = nullptr;

  bool isSold() const { return unlocked != nullptr; }
  bool isOwnedIn(const FrontendModule& frontend) const { return !isSold() || frontend.*unlocked == 1; }
};

constexpr int kHeaderRow = 0;
// Rows start at 1 because 0 is the header. The lookups by row and by type take a match for
// granted, so each selectable row and each kit type in use needs an entry here.
constexpr Kit kKits[] = {
    {1, KitType::DEFAULT, "Qelvar Kit (default)", "Kit1Sample"},
    {2, KitType::ALTERNATE1, "Classical Kit", "Kit2Sample", "classical", "3,000",
     &FrontendModule::UNLOCKED_KIT1},
    {3, KitType::ALTERNATE2, "Collector's Kit", "Kit3Sample", "collector", "5,000",
     &FrontendModule::UNLOCKED_KIT2},
};

constexpr Duration kQuestionLifetime = 4s;
constexpr Duration kNoticeLifetime = 3s;

constexpr int kHeaderFontSize = 28;
constexpr qreal kSoldBarStretch = 1.3;
constexpr qreal kSampleMargin = 4;
constexpr qreal kShowcaseSquare = 108;

// The title is wider than the bar at this size, so its letters are condensed.
void enlargeTitle(TextField& title) {
  // Read before the field is widened, as the scale depends on the old width. With room for 300 and
  // a text 400 wide, the letters shrink to 0.75; a text that fits keeps its full width.
  const qreal room = title.rect().width();
  title.setStyle(text::strong(kHeaderFontSize));
  title.setWidth(title.textWidth());
  title.setTransform(QTransform::fromScale(std::min(1.0, room / title.textWidth()), 1));
}

void stretchBar(const GenericLongBarHeaderBase& bar) {
  const QRectF background = bar.mc_bg->rect();
  // Only the extra height: a background 100 high gains 30, and the title moves down by 15 to stay
  // in the middle.
  const qreal gain = (kSoldBarStretch - 1) * background.height();
  bar.mc_bg->setRect(background.adjusted(0, 0, 0, gain));
  bar.mc_header_left_align->moveBy(0, gain / 2);
}

void addPriceBadge(const BarRow& row, QPointF rightEnd, const QString& text) {
  auto* badge = row.bar->add<CoinsIcon>();
  // The badge is a child of the bar but is measured in the units of `widgets`. With `widgets` at
  // scale 1 and the bar at 0.5, it is scaled by 2, which cancels the bar's own scale.
  badge->setScale(row.widgets->scale() / row.bar->scale());
  badge->setPos(row.bar->mapFromItem(row.widgets, rightEnd));
  badge->coins->setText(text);
}

void fillKitRow(BarRow& row, const Kit& kit, bool owned) {
  QRectF area = BarRow::kBar;
  if (kit.isSold()) area.setHeight(kSoldBarStretch * area.height());
  // The strip is two such squares wide, one for each piece, and ends a margin short of the bar's
  // right edge.
  const qreal square = area.height() - 2 * kSampleMargin;
  const QRectF sample(area.right() - kSampleMargin - 2 * square, area.top() + kSampleMargin, 2 * square,
                      square);

  row.bar->mc_header_left_align->setText(kit.title);
  addPieceStrip(*row.widgets, kit.sample, sample, {{Color::WHITE, Piece::JET}, {Color::BLACK, Piece::TANK}},
                kit.type);
  if (!kit.isSold()) return;
  stretchBar(*row.bar);
  addPriceBadge(row, {sample.left() - theme::kGap, area.center().y()},
                owned ? "You Unlocked it!" : kit.price);
}

void describeShowcase(Clip& page, const Kit& kit) {
  using enum Color;
  // The three rows below take 36 + 108 + 52 = 196 of these 236 units; the other 40 are for the
  // insets and gaps.
  const qreal height = kShowcaseSquare + 128;
  const qreal listEnd = Screen::kContentTop + 250;
  const QRectF card = centredAt({kPageWidth / 2, std::midpoint(listEnd, metrics().page().bottom())},
                                BarRow::kBar.width(), height);
  addPlate(page, "card", card);

  Column rows(inset(card, 2 * theme::kGap, 1.5 * theme::kGap));
  addText(page, "title", rows.next(36), QStringLiteral("In play: ") + kit.title,
          text::strong(20, Qt::AlignHCenter));
  addPieceStrip(page, "pieces", rows.next(kShowcaseSquare),
                {{WHITE, Piece::JET}, {WHITE, Piece::TANK}, {BLACK, Piece::TANK}, {BLACK, Piece::JET}},
                kit.type);
  addText(page, "hint", rows.next(52),
          "A kit changes how Jets and Tanks look, not how they move.\nEarn coins by levelling up and "
          "watching videos.",
          text::quiet(14, Qt::AlignHCenter));
}

}  // namespace

KitsScreen::KitsScreen(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideKitsScreen), showcase_(addPage(*this, kOnStage)) {
  createItemList();
}

void KitsScreen::createItemList() {
  createList();
  enlargeTitle(*addBackRow("CUSTOMIZE YOUR QELVAR CHESS KIT", kHeaderRow)->bar->mc_header_left_align);
  const qreal soldHeight =
      (BarRow::kHeight + (kSoldBarStretch - 1) * BarRow::kBar.height()) * metrics().unit();
  for (const Kit& kit : kKits) {
    BarRow* row = addBarRow(BarColor::GRAY, kit.row, kit.isSold() ? soldHeight : BarRow::kHeight);
    fillKitRow(*row, kit, kit.isOwnedIn(frontendModule));
  }
  showCurrentKit();
}

void KitsScreen::showCurrentKit() {
  const Kit& kit = *std::ranges::find(kKits, frontendModule.SETTINGS_CURRENT_KIT, &Kit::type);
  markChoice(kit.row);
  // The page stays and only its contents are rebuilt, so cards do not pile up with each choice.
  showcase_->removeChildren();
  describeShowcase(*showcase_, kit);
}

void KitsScreen::handlelistItemSelected(ListRow& row) {
  if (row.index == kHeaderRow) {
    removeList();
    leave();
    return frontendModule.showSettingsMainScreen();
  }
  const Kit& kit = *std::ranges::find(kKits, row.index, &Kit::row);
  if (!kit.isOwnedIn(frontendModule)) return showConfirmGetKit(kit.wireName);
  // Written first, because `showCurrentKit` finds the kit through this setting.
  frontendModule.SETTINGS_CURRENT_KIT = kit.type;
  showCurrentKit();
}

AreYouSurePopup& KitsScreen::showPopup(Duration lifetime) {
  // A QPointer turns null by itself when its popup is deleted, so this test holds for one that has
  // already gone.
  if (_confirmPopup) _confirmPopup->destroy();
  _confirmPopup = add<AreYouSurePopup>();
  _confirmPopup->after(lifetime, &AreYouSurePopup::fadeOut);
  return *_confirmPopup;
}

void KitsScreen::showConfirmGetKit(const QString& kitName) {
  AreYouSurePopup& question = showPopup(kQuestionLifetime);
  question.mc_title->setText("Purchase Kit with your Coins?");
  // The popup carries the kit's name, and `yesConfirmGetKit` must read it back before destroying
  // the popup.
  question.data["name"] = kitName;
  question.mc_yes->onPress(this, [this] { yesConfirmGetKit(); });
  question.mc_no->onPress(this, [this] { noConfirmGetKit(); });
}

void KitsScreen::yesConfirmGetKit() {
  unLockKit(_confirmPopup->data["name"].toString());
  _confirmPopup->destroy();
}

void KitsScreen::noConfirmGetKit() { _confirmPopup->fadeOut(); }

void KitsScreen::unLockKit(const QString& kitName) {
  frontendModule.ask("kits.php", {{"a", "get"}, {"k", kitName}});
}

// Any status other than "failed" or "success" is ignored, and "failed" is shown as a lack of
// coins.
void KitsScreen::receivedUnlockKitStatus(const QJsonObject& data) {
  const QString status = jsonToText(data["status"]);
  if (status == "failed") return showNotEnoughCoins();
  if (status != "success") return;

  for (const Kit& kit : kKits) {
    if (kit.isSold() && jsonToText(data["kit"]) == kit.wireName) frontendModule.*kit.unlocked = 1;
  }
  frontendModule.header_stats_group->showCoins(data["coins"]);
  // The purchase and the coins are recorded wherever the user is by now. Only the reopening waits
  // on this test, or it would pull the user back from another screen or a match.
  if (!isInFront()) return;
  killScreen();
  frontendModule.showKitsScreen();
}

void KitsScreen::showNotEnoughCoins() {
  AreYouSurePopup& notice = showPopup(kNoticeLifetime);
  notice.makeNotice("Sorry, you do not have enough coins.");
  notice.mc_yes->onPress(this, [&notice] { notice.destroy(); });
}

}  // namespace qelvar
