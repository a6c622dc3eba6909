// What signing in and out does to the root controller.

#include "frontend/frontend_module.h"
#include "frontend/screen.h"
#include "frontend/views/header_view.h"

namespace qelvar {

void FrontendModule::beginSession(int userId, const QString& sessionId, const QString& username) {
  // Compared before the new id is stored. The same user signing in again keeps the club, the kits
  // and the notifications.
  if (userId != userSession.USER_ID) forgetUser();
  userSession.USER_ID = userId;
  userSession.SESSION_ID = sessionId;
  // Kept in capitals, so "Anna" is held as "ANNA".
  userSession.USERNAME = username.toUpper();
  services_.cloud.setSession(sessionId);
}

// The app's own prompts and the tutorial flags belong to the device, and stay.
void FrontendModule::forgetUser() {
  std::erase_if(userSession.NOTIFICATIONS, [](const auto& entry) {
    const int id = entry.second.NOTIFICATION_ID;
    return id != kPracticePromptId && id != kTutorialPromptId;
  });
  userSession.CLUB_ID = userSession.CLUB_TAG = 0;
  UNLOCKED_KIT1 = UNLOCKED_KIT2 = 0;
  SETTINGS_CURRENT_KIT = KitType::DEFAULT;
  header_stats_group->clear();
  rank_icon->removeChildren();
  updatedGames_.clear();
  postedUpdates_.clear();
}

void FrontendModule::initTutorialPrompts() {
  // One unfinished tutorial of the three is enough to bring the prompt.
  if (TUTORIAL_COMPLETE_JET && TUTORIAL_COMPLETE_TANK && TUTORIAL_COMPLETE_DEPLOYING) return;
  addHomeNotification(kTutorialPromptId, NotificationEventName::TUTORIAL_PROMPT, "{}");
}

// The user's data is left in place here; beginSession drops it if somebody else signs in next.
void FrontendModule::signOut() {
  if (services_.adverts.isSupported()) services_.adverts.dispose();
  hideSidebarMenuScreen();
  // isSignedIn reads this timer, so cancelling it is also what marks the user as signed out.
  notificationTimer.cancel();
  for (Screen* screen : screens()) screen->remove();
  closeOverlays();
  services_.cloud.setSession({});
}

}  // namespace qelvar
