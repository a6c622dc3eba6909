/*
 * Shows a house card where the app asks for an advert. The service owns the units it makes; a unit
 * is loaded, then shown, and each showing uses up the load. The card reports back to its unit,
 * first with the reward, if one was earned, and then when it is closed.
 */
#include "platform/desktop/house_adverts.h"

#include "platform/desktop/modal.h"

namespace qelvar {
namespace {

constexpr int kVideoSeconds = 5;

// It can be closed at once; a video closed before its countdown has ended brings no reward.
class HouseCard : public Modal {
 public:
  HouseCard(Stage& stage, AdUnit& unit, AdKind kind) : Modal(stage, {384, 392}), unit_(unit) {
    setName("advert");
    Column rows(content(), 2 * theme::kGap);
    addText(*this, "caption", rows.next(20), "Advertisement", text::quiet(14, Qt::AlignHCenter));
    addArt(*this, "logo", "logo", centredAt(rows.next(128).center(), 128, 128));
    // The height keeps the ratio of 52 to 467: about 31.2 for a width of 280, which fits the row
    // of 32.
    addArt(*this, "wordmark", "wordmark", centredAt(rows.next(32).center(), 280, 280 * 52.0 / 467));
    message_ = addText(*this, "message", rows.next(64), "Two new pieces. A whole new game.\nTell a friend!",
                       text::wrapped(text::body(18, Qt::AlignHCenter)));
    close_ = addButton(*this, "close", rows.next(theme::kButtonHeight), "Close");
    close_->onPress(this, [this] { cancel(); });
    if (kind == AdKind::REWARDED_VIDEO) countDown(kVideoSeconds);
  }

 private:
  // Calls itself once a second. From 5 it shows 5, 4, 3, 2 and 1, then reaches 0, thanks the
  // viewer and pays the reward that one time. Close turns from a plain button into the primary one
  // at that point.
  void countDown(int seconds) {
    close_->setKind(seconds > 0 ? ButtonKind::PLAIN : ButtonKind::PRIMARY);
    if (seconds > 0) {
      message_->setText(QStringLiteral("Your coins arrive in %1...").arg(seconds));
      after(1s, [this, seconds] { countDown(seconds - 1); });
      return;
    }
    message_->setText(QStringLiteral("Thanks for watching!\n+%1 coins").arg(HouseAdverts::kRewardCoins));
    message_->setColor(theme::kHighlight);
    unit_.rewarded(HouseAdverts::kRewardCoins, "coins");
  }

  // The Close button and Escape both end here.
  void cancel() override {
    remove();
    unit_.closed();
  }

  AdUnit& unit_;
  TextField* message_;
  Button* close_;
};

class HouseUnit : public AdUnit, private QObject {
 public:
  HouseUnit(const Adverts& service, Stage& stage, AdKind kind)
      : service_(service), stage_(stage), kind_(kind) {}

  void load(const QString& /*unitId*/) override {
    // Goes through the scheduler, so that the caller is done with load before it hears of the
    // result.
    scheduler().after(this, 0ms, [this] {
      loaded_ = true;
      loaded();
    });
  }

  // Disposing of the adverts also stops units that were loaded before.
  bool isLoaded() const override { return loaded_ && service_.isSupported(); }

  void show() override {
    if (!isLoaded()) return;
    loaded_ = false;
    new HouseCard(stage_, *this, kind_);
  }

 private:
  const Adverts& service_;
  Stage& stage_;
  AdKind kind_;
  bool loaded_ = false;
};

}  // namespace

// The pointer is borrowed: the unit lives as long as this service. The stage must have been
// attached by now.
AdUnit* HouseAdverts::createUnit(AdKind kind) {
  return units_.emplace_back(std::make_unique<HouseUnit>(*this, *stage_, kind)).get();
}

}  // namespace qelvar
