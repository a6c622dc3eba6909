// The root controller: it holds the app-wide state, owns every screen and the open match, and hands each of
// the server's answers to whoever shows it. Each group below has its own source file.
#pragma once

#include <QDomDocument>
#include <set>

#include "chessgame_module/match_host.h"
#include "events/game_data_events.h"
#include "frontend/courier.h"
#include "runtime/build_settings.h"
#include "runtime/kept.h"
#include "util/kit.h"
#include "vo/server_frontend_response_vo.h"

namespace qelvar {

class ArenaScreen;
class ChessGameModule;
class ChessNotationSettingsScreen;
class ClubMainScreen;
class ClubMembersScreen;
class ClubProfileScreen;
class ClubRegistrationScreen;
class DynamicFlag;
class DynamicProfilePhoto;
class ExtPushNotification;
class FindNewGamePopup;
class FlagScreen;
class FriendsMainScreen;
class GamesScreen;
class GamesTypesScreen;
class HeaderStatsGroup;
class HomeScreen;
class KitsScreen;
class LabScreen;
class LoginScreen;
class OnlineScreen;
class RankingsScreen;
class RegistrationScreen;
class Screen;
class SettingsMainScreen;
class SettingsScreen;
class SidebarMenu;
class StartScreen;
class TextInput;
class TutorialMain;
class TutorialScreen;
class UserProfileScreen;

// Where the full screens stand in the root controller.
inline constexpr QPointF kScreenPosition{-20, 20};

class FrontendModule : public Clip, public MatchHost, public UserSettings {
 public:
  ~FrontendModule() override;

  // --- The build, the device and the user (start_up.cpp) ---

  static constexpr int currentProductionVersion = 24;
  static constexpr int currentAndroidProductionVersion = 27;
  static constexpr int currentiOSProductionVersion = 2;

  const BuildSettings build;
  const Platform APP_PLATFORM;
  const AppEnvironment APP_ENVIRONMENT = build.environment;
  const ServerURL serverURL{build};

  UserSessionVO userSession;
  std::map<QString, QDomDocument> xmlBulkAssets;
  int UNLOCKED_KIT1 = 0;
  int UNLOCKED_KIT2 = 0;
  bool TUTORIAL_COMPLETE_JET = false;
  bool TUTORIAL_COMPLETE_TANK = false;
  bool TUTORIAL_COMPLETE_DEPLOYING = false;
  bool EXTENSION_VIBRATION = false;
  std::unique_ptr<ExtPushNotification> extPushNotifications;

  const Services& services() const override { return services_; }
  const UserSessionVO& user() const override { return userSession; }
  UserSettings& settings() override { return *this; }
  void vibrate(int duration, const std::vector<int>& vibArray = {}, int repeat = -1) override;

  // --- The access lock (access_lock.cpp) ---

  Clip* password_input = nullptr;
  TextInput* password_text = nullptr;
  Clip* password_submit_button = nullptr;

  void showPasswordPrompt();
  void hidePasswordPrompt();

  // --- Signing in and out (account/session.cpp) ---

  // Makes this user the signed-in one, and forgets what belonged to another.
  void beginSession(int userId, const QString& sessionId, const QString& username);
  void initTutorialPrompts();
  void signOut();

  // --- The header (header.cpp) ---

  DynamicProfilePhoto* home_icon = nullptr;
  DynamicFlag* header_flag_icon = nullptr;
  TextField* profile_header_text = nullptr;
  HeaderStatsGroup* header_stats_group = nullptr;
  Clip* rank_icon = nullptr;
  Clip* mc_menu_icon = nullptr;
  Clip* bg_back = nullptr;
  Clip* bg_back_bleed = nullptr;
  Clip* mc_anim_bg = nullptr;

  // --- Screens (navigation.cpp). Each field keeps the screen that was shown last. ---

  QPointer<Screen> activeScreen;

  Kept<StartScreen> startScreenModule;
  Kept<LoginScreen> loginModule;
  Kept<RegistrationScreen> registerModule;
  Kept<SidebarMenu> sidebarMenuScreen;
  Kept<HomeScreen> homeScreenModule;
  Kept<OnlineScreen> onlineScreenModule;
  Kept<GamesScreen> gamesScreenModule;
  Kept<GamesTypesScreen> gameTypesModule;
  Kept<ArenaScreen> arenaScrenModule;
  Kept<LabScreen> labScreenModule;
  Kept<SettingsMainScreen> settingsMainScreen;
  Kept<ChessNotationSettingsScreen> chessNotationSettingsScreen;
  Kept<SettingsScreen> settingsModule;
  Kept<KitsScreen> kitsScreen;
  Kept<TutorialMain> tutorialMainScreen;
  Kept<TutorialScreen> tutorialScreen;
  QPointer<FindNewGamePopup> activeFindGamePopup;

  void showStartScreen();
  void showLoginScreen();
  void showRegistrationScreen();
  void showSidebarMenuScreen();
  void showHomeScreen();
  void showOnlineScreen();
  void showGamesScreen();
  void showGameTypesScreen();
  void showArenaScreen();
  void showLabScreen();
  void showSettingsMainScreen();
  void showChessNotationSettingsScreen();
  void showSettings();
  void showKitsScreen();
  void showTutorialMainScreen();
  void showTutorialScreen(const QString& tutorialName);

  void hideStartScreen() { startScreenModule.hide(); }
  void hideLoginScreen() { loginModule.hide(); }
  void hideRegistrationScreen() { registerModule.hide(); }
  void hideSidebarMenuScreen() { sidebarMenuScreen.hide(); }
  void hideHomeScreen() { homeScreenModule.hide(); }
  void hideOnlineScreen() { onlineScreenModule.hide(); }
  void hideGamesScreen() { gamesScreenModule.hide(); }
  void hideGameTypesScreen() { gameTypesModule.hide(); }
  void hideArenaScreen();
  void hideLabScreen() { labScreenModule.hide(); }
  void hideSettingsMainScreen() { settingsMainScreen.hide(); }
  void hideChessNotationSettingsScreen() { chessNotationSettingsScreen.hide(); }
  void hideSettings() { settingsModule.hide(); }
  void hideKitsScreen() { kitsScreen.hide(); }
  void hideTutorialMainScreen() { tutorialMainScreen.hide(); }
  void hideTutorialScreen() { tutorialScreen.hide(); }

  void onHomeIconTap() override;
  void onSettingsTap() override;

  // --- Friends, clubs, rankings, profiles, photo and flag (social/social_navigation.cpp) ---

  Kept<RankingsScreen> rankingsScreen;
  Kept<FriendsMainScreen> friendsMainScreen;
  Kept<ClubMainScreen> clubScreen;
  Kept<ClubRegistrationScreen> clubRegistrationScreen;
  Kept<ClubMembersScreen> clubMembersScreen;
  Kept<FlagScreen> flagScreenModule;
  Kept<UserProfileScreen> profilePopupScreen;
  Kept<ClubProfileScreen> clubProfileScreen;

  void showRankingsScreen();
  void showFriendsMainScreen();
  void showClubScreen();
  void showClubRegistrationScreen();
  void showClubMembersScreen();
  void showFlagScreen();
  void showUserProfile(int userId) override;
  void showClubProfile(int clubId);

  void hideRankingsScreen() { rankingsScreen.hide(); }
  void hideFriendsMainScreen() { friendsMainScreen.hide(); }
  void hideClubScreen() { clubScreen.hide(); }
  void hideClubRegistrationScreen() { clubRegistrationScreen.hide(); }
  void hideClubMembersScreen() { clubMembersScreen.hide(); }
  void hideFlagScreen() { flagScreenModule.hide(); }

  // For a change that the server has confirmed: no stats that were asked for before it undo it.
  void setClub(int clubId);
  void leaveClub();

  // --- Taking the profile photo (social/photo_upload.cpp) ---

  void editProfilePicture();
  void onCaptureComplete(const QString& path);

  // --- Matches (matches.cpp) ---

  ChessGameModule* activeChessModule = nullptr;
  Signal<> matchOpened;
  bool loadingOnlineGameFromComponent = false;

  // In place of the open match, if there is one.
  void startMatch(GameSessionVO session) override;
  void closeMatch();
  // Closes the screen of that name at once; the match opens with the answer.
  void loadOnlineGameFromComponent(int game_id, const QString& screenName);
  void requestGame(int game_id);
  void loadOnlineGame(GameSessionVO session);
  void getGameUpdate(int game_id);

  InMatchSidebar* addInMatchSidebar(ChessBoardUIView& screen) override;
  void startOnlineSearch() override;
  void requestRematch(int opponentId, std::optional<GameMode> mode) override;
  void postGameUpdate(int gameId, const Form& fields) override;

  // --- Requests to the frontend service, each with `usid` before its fields (requests.cpp) ---

  // The answer is dispatched by its `cmd`; after that, `done` hears how the request went.
  void ask(const QString& script, const Form& fields = {}, Completion<RequestOutcome> done = {});
  // The answer is not read.
  void post(const QString& script, const Form& fields) override;

  // --- Their answers (answers.cpp) ---

  void onServerFrontendResponse(const ServerFrontendResponseVO& response);

  // --- The poll and the home notifications (notifications.cpp) ---

  static constexpr int kPracticePromptId = -998;
  static constexpr int kTutorialPromptId = -999;

  Signal<const GameDataEvents&> MY_ONLINE_MOVE;

  void addHomeNotification(int notificationId, NotificationEventName eventName, const QString& eventData);

  // --- Adverts (adverts.cpp) ---

  AdUnit* INTERSTITIAL_AD = nullptr;
  AdUnit* REWARDED_AD = nullptr;

  bool hasLoadedInterstitial() const;
  void showInterstitialAd();
  void showRewardVideo() override;

 protected:
  // Runs the whole start-up. The services outlive the app.
  FrontendModule(Platform platform, const Services& services, BuildSettings buildSettings);

 private:
  using ResponseHandler = void (FrontendModule::*)(const ServerFrontendResponseVO&);

  // start_up.cpp
  void initializeCloud();
  void signInAnonymously();
  void initializeCamera();
  void checkAuthorisation();
  void initializeVibration();
  void initializeDialogExt();

  // access_lock.cpp
  void onPasswordSubmit();

  // account/session.cpp
  bool isSignedIn() const { return notificationTimer.isPending(); }
  void forgetUser();

  // header.cpp
  void buildHeader();
  void showHeader();
  void hideHeader();
  void onHeaderFlagTap() { showFlagScreen(); }
  void onHeaderStatsTap();

  // navigation.cpp
  template <typename T, typename... Args>
  void present(Kept<T>& field, QPointF pos, Args&&... args) {
    field.show(*this, new T(*this, std::forward<Args>(args)...), pos);
  }
  template <typename T, typename... Args>
  void presentScreen(Kept<T>& field, Args&&... args) {
    coverScreens();
    field.hide();  // nothing could remove it once its field has let go of it
    present(field, kScreenPosition, std::forward<Args>(args)...);
    keepOverlaysOnTop();
    keepSidebarOnTop();
  }
  std::vector<Screen*> screens() const;
  Screen* screenNamed(const QString& screenName) const;
  void coverScreens();
  void keepSidebarOnTop();

  // matches.cpp
  std::optional<int> openOnlineGameId() const;
  void closeSearchLock();
  void onGameLoaded(const QJsonObject& data);
  ServerMatchGameDataVO withOwnUpdate(const ServerMatchGameDataVO& record);
  void onGameUpdate(const QJsonObject& data);
  void catchUp();
  void onCatchUp(const ServerFrontendResponseVO& response);

  // requests.cpp
  HttpRequest frontendRequest(const QString& script, const Form& fields) const;
  // Each call of the result sends the request, in the name of the user who is signed in now.
  Courier::Attempt prepare(const QString& script, const Form& fields,
                           ResponseHandler handler = &FrontendModule::onServerFrontendResponse);

  // answers.cpp
  void onActiveGames(const QJsonObject& data, int requestNumber);
  void onClubProfile(const QJsonObject& data);

  // social/social_navigation.cpp
  void keepOverlaysOnTop();
  void closeOverlays();

  // social/photo_upload.cpp
  void localImageLoadComplete(const QImage& picture);
  void profilePhotoUploadProgress(Progress progress);
  void profilePhotoUploadComplete();
  void profilePhotoUploadSuccess();
  void profilePhotoUploadError(const QString& message);

  // notifications.cpp
  void startNotificationPoll();
  void onNotificationTimerListener();
  void onServerNotificationResponse(const ServerFrontendResponseVO& response);
  void handleNotification(const QJsonObject& notification);

  // adverts.cpp
  void initializeAds();
  void interstitialComplete();
  void rewardVideoAdComplete();
  void rewardHandler(int amount, const QString& type);

  const Services services_;

  Task notificationTimer;
  int arrivals_ = 0;

  int requestsMade_ = 0;
  int lastRequestBeforeClubChange_ = 0;

  Courier updatePosts_;
  Courier updateFetches_;
  // Games of which an update was heard, which the answer to a load may be older than.
  std::set<int> updatedGames_;
  std::map<int, Form> postedUpdates_;  // the latest of each game
};

}  // namespace qelvar
