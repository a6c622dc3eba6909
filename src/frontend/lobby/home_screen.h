// The screen after the login: the user's notifications and a way to find a game. It also fills the header.
#pragma once

#include "frontend/list_screen.h"

namespace qelvar {

class HomeNotification;

class HomeScreen : public ListScreen {
 public:
  explicit HomeScreen(FrontendModule& frontend);

  void updateNotificationsList();
  void showUserStats(const QJsonObject& my_stats);
  void getRank();
  void showRank(const QJsonObject& data);
  void loadGame(GameSessionVO session) { frontendModule.loadOnlineGame(std::move(session)); }

 private:
  void addNotificationRow(const HomeNotificationVO& notification, bool tinted);
  void onNotificationTap(HomeNotification& widget);
  // Returns whether the notification leads anywhere.
  bool follow(const HomeNotification& widget);

  Clip* lineUp_;
};

}  // namespace qelvar
