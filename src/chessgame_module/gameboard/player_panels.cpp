/*
 * Builds a side's photo slot and clock strip, and fills in an online player's name and rank. A
 * slot starts with a coloured ring and the side's name; addPictures must run before showPlayer,
 * which writes through the two picture pointers. The strip shows time by sliding a coloured cover
 * to the left, where the strip's own clipping hides it.
 */
#include "chessgame_module/gameboard/player_panels.h"

#include "chessgame_module/gameboard/side_colors.h"
#include "widgets/rank_icon.h"

namespace qelvar {
namespace {

constexpr qreal kSecondLine = 28;

QPointF flagPlacement() { return perPlatform(QPointF(70, 25), QPointF(70, 8)); }

// Full time gives 0 and no time minus the whole width: a fraction of 0.25 leaves the cover three
// quarters to the left, with a quarter in view.
qreal coverXAt(qreal fraction) { return ClockBar::kSize.width() * (std::min(fraction, 1.0) - 1); }

}  // namespace

QPointF ProfileSlot::corner() { return flagPlacement() - QPointF(kTextLeft, kSecondLine); }

ProfileSlot::ProfileSlot(Color color) {
  const QRectF photo(corner(), QSizeF(kHeight, kHeight));
  addBox(*this, "ring", inset(photo, -2, -2), colorOf(color), 8);
  sideName_ = addText(*this, "side_name", {flagPlacement(), QSizeF(80, 20)},
                      ofSide<QString>(color, "Red", "Blue"), text::quiet());
}

void ProfileSlot::addPictures(const Services& services) {
  mc_profile_pic = add<DynamicProfilePhoto>(services);
  mc_profile_pic->setName("mc_profile_pic");
  mc_profile_pic->setPos(corner());
  mc_profile_pic->setScale(0.5);

  mc_flag = add<DynamicFlag>(services);
  mc_flag->setName("mc_flag");
  mc_flag->setPos(flagPlacement());
  mc_flag->setScale(0.15);
}

void ProfileSlot::showPlayer(int photoId, std::optional<int> flagId) {
  mc_profile_pic->init(photoId);
  if (flagId) mc_flag->init(*flagId);
  sideName_->setVisible(!flagId);
}

ClockBar::ClockBar(Color color) {
  setRect({{}, kSize});
  setFlag(ItemClipsChildrenToShape);
  addBox(*this, "track", rect(), theme::kRaised, 0);
  cover = addBox(*this, "cover", rect(), colorOf(color), 0);
  cover->hide();
}

void ClockBar::jumpTo(qreal fraction) {
  // A glide still running would pull the cover away again.
  cover->killTweens();
  cover->setX(coverXAt(fraction));
}

void ClockBar::glideTo(qreal fraction) {
  cover->tween(1s, {.x = coverXAt(fraction), .ease = QEasingCurve::Linear});
}

void PlayerPanels::showAccount(const QString& name, const QString& clubTag, int level) const {
  username->setText(clubTag.isEmpty() ? name : name + "  [" + clubTag + ']');
  // syncMatchDatatoSession calls this again for later records, so the old badge must go first.
  rankHolder->removeChildren();
  auto* badge = rankHolder->add<RankIcon>(level);
  badge->setPos(0, 15);
  badge->setScale(0.4);
}

}  // namespace qelvar
