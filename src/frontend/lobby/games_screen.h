// The user's online games: requests from others, running games, finished games, and a way to find a new one.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

class AreYouSurePopup;

class GamesScreen : public ListScreen {
 public:
  explicit GamesScreen(FrontendModule& frontend);

  // Each fills its section once, in this order, and only while the screen shows.
  void displayGameRequestLists(const QJsonObject& data);
  void showActiveGames(const QJsonArray& game_list);
  void showCompletedGames(const QJsonArray& game_history);

  // In place of the earlier notice. It fades by itself.
  void showNotice(const QString& text);

 private:
  enum Section { REQUESTS, ACTIVE_GAMES, COMPLETED_GAMES };

  void addRequestRow(const QJsonObject& request, int index);
  BarRow* addGameRow(const ServerMatchGameDataVO& game, BarColor color, int index, const QString& note);
  void addFindGameRow();
  Color userColorIn(const ServerMatchGameDataVO& game) const;

  void onOkayButtonOnlineRematch();
  void answerGameRequest(const QString& action, int requestId);
  void handlelistItemSelected(ListRow& row) override;

  QPointer<AreYouSurePopup> notice_;
};

}  // namespace qelvar
