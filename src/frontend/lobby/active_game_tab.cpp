/*
 * Builds the part of a game row that tells one game from another: the opponent's photo and name,
 * and an icon for the mode. The user's colour decides which side of the record is the opponent.
 */
#include "frontend/lobby/active_game_tab.h"

#include "frontend/list_screen.h"
#include "frontend/lobby/online_modes.h"

namespace qelvar {
namespace {

constexpr qreal kPhotoScale = 0.4;
constexpr qreal kMiddle = BarRow::kBar.center().y();

}  // namespace

ActiveGameTab::ActiveGameTab(const Services& services, const ServerMatchGameDataVO& record, Color userColor)
    : game_id(record.game_id), matchData(record) {
  setName("gametab");
  const bool opponentIsBlack = userColor == Color::WHITE;

  profile_icon = add<DynamicProfilePhoto>(services);
  profile_icon->setScale(kPhotoScale);
  // Half the scaled photo is taken off the bar's middle, which centres it in height.
  profile_icon->setPos(BarRow::kBar.left() + 4, kMiddle - kPhotoScale * DynamicProfilePhoto::kSize / 2);
  profile_icon->init(opponentIsBlack ? record.black_user_id : record.white_user_id);
  username = addText(*this, "username", {64, BarRow::kBar.top(), 236, BarRow::kBar.height()},
                     opponentIsBlack ? record.black_username : record.white_username, text::body(18));

  mode = addGroup(*this, "mode", {324, kMiddle});
  mode->addFrame();  // for a mode without an icon
  for (const OnlineMode& online : kOnlineModes) {
    addIcon(*mode->addFrame('_' + toQText(online.mode)), "icon", online.icon, {}, 22, theme::kHighlight);
  }
  // The label must be made just as in the loop above, or the icon's frame is not found.
  if (record.game_mode) mode->gotoLabel('_' + toQText(*record.game_mode));
}

}  // namespace qelvar
