// What the match screen shows of one side: who plays it, its clock, and whether it is to move.
#pragma once

#include <array>

#include "chessgame_module/gameboard/match_status_bar.h"
#include "enums/piece.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {

// A player's photo and flag.
class ProfileSlot : public Clip {
 public:
  static constexpr qreal kHeight = 50;
  static constexpr qreal kTextLeft = 60;

  // The photo's top left corner in the slot.
  static QPointF corner();

  explicit ProfileSlot(Color color);

  void addPictures(const Services& services);
  // Without a flag the slot names the side instead.
  void showPlayer(int photoId, std::optional<int> flagId = std::nullopt);

  DynamicProfilePhoto* mc_profile_pic = nullptr;
  DynamicFlag* mc_flag = nullptr;

 private:
  TextField* sideName_;
};

// The strip along the board's edge that empties with a side's time.
class ClockBar : public Clip {
 public:
  static constexpr QSizeF kSize{kPageWidth, 6};

  explicit ClockBar(Color color);

  void jumpTo(qreal fraction);
  // Takes the second between two ticks, so that the bar never seems to stop.
  void glideTo(qreal fraction);
  qreal coverWidth() const { return kSize.width() + cover->x(); }

  Box* cover;
};

struct PlayerPanels {
  std::array<Clip*, 5> all() const { return {profile, rankHolder, statusBar, clockBar, username}; }
  // For an online match.
  void showAccount(const QString& name, const QString& clubTag, int level) const;

  ProfileSlot* profile;
  Clip* rankHolder;
  MatchStatusBar* statusBar;
  ClockBar* clockBar;
  TextField* username;
};

}  // namespace qelvar
