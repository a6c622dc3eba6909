// The matchmaking panel that the home, online and games screens hold.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class AreYouSurePopup;

// For a parent whose origin is as far from the stage's left edge as a screen's.
class FindNewGamePopup : public Clip {
 public:
  // It is drawn large, and shown at this scale.
  static constexpr qreal kScale = 0.8;
  // As shown, in page units.
  static constexpr qreal kHeight = 304;

  // Becomes the popup that gets the answers. It removes itself once a match is open.
  explicit FindNewGamePopup(FrontendModule& frontend);

  // Where its top edge is on the page when it stands at the foot of a screen.
  static qreal topAtFoot() { return metrics().page().bottom() - kHeight - 2 * theme::kGap; }
  void placeAtFoot();

  void searchResult(const QJsonObject& data);
  // Takes away the activity dialog and the question whether to cancel.
  void closeSearchLock();
  void cleanUp();

  Clip* view = nullptr;
  Clip* mc_classic_button = nullptr;
  Clip* mc_blitz_button = nullptr;
  Clip* mc_24_button = nullptr;
  Clip* mc_find_new_game_button = nullptr;
  TextField* status = nullptr;

 private:
  std::array<std::pair<GameMode, Clip*>, 3> toggles() const;
  void choose(std::optional<GameMode> mode);
  void searchAfterAdvert();
  void search();
  void showSearchLock(GameMode searched);
  void askToCancel(GameMode searched);
  void cancelSearch(GameMode searched);
  void onGameFound(int gameId);
  void cleanUpIfMatchOpens();
  Clip& holdingScreen();

  FrontendModule& frontendModule_;
  std::optional<GameMode> mode_;
  std::unique_ptr<Dialog> _activityDialog;
  QPointer<AreYouSurePopup> _confirmPopup;
};

}  // namespace qelvar
