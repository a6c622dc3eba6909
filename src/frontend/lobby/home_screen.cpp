/*
 * Shows the newest notifications, the find panel and the user's figures in the header. The
 * session's NOTIFICATIONS are the source of the list: a tap erases its entry, then either leads
 * elsewhere or lets the row slide away before the list is rebuilt. The figures come in two steps,
 * as showUserStats writes them and then asks for the rank, whose answer showRank uses to draw the
 * badge and correct some of them.
 */
#include "frontend/lobby/home_screen.h"

#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/lobby/home_notification.h"
#include "frontend/lobby/level_up_popup.h"
#include "frontend/views/decoration.h"
#include "frontend/views/header_view.h"
#include "runtime/log.h"
#include "widgets/rank_icon.h"

namespace qelvar {
namespace {

constexpr size_t kMostRows = 4;
constexpr size_t kRowsAboveLineUp = 2;
constexpr Tint kRowTint{QColor(0x9A, 0xA5, 0xC0), 0.12};
constexpr Duration kDismissTime = 500ms;
constexpr qreal kDismissDistance = 200;
constexpr qreal kBadgeScale = 0.5;

std::vector<HomeNotificationVO> newestOf(const UserSessionVO& user) {
  std::vector<HomeNotificationVO> newest;
  for (const auto& [key, notification] : user.NOTIFICATIONS) newest.push_back(notification);
  std::ranges::sort(newest, std::greater(), &HomeNotificationVO::arrival);
  // The smaller of the two sizes, because a plain resize to kMostRows would pad a short list with
  // blank records.
  newest.resize(std::min(newest.size(), kMostRows));
  return newest;
}

}  // namespace

HomeScreen::HomeScreen(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideHomeScreen, "home screen") {
  lineUp_ = addLineUp(*addPage(*this, kOnStage), FindNewGamePopup::topAtFoot() - 3 * theme::kGap);

  frontend.profile_header_text->setText(frontend.userSession.USERNAME);
  // The badge waits for showRank, which draws it for the user's level.
  frontend.rank_icon->hide();
  createList(perPlatform<QSizeF>({470, 600}, {640, 440}));
  updateNotificationsList();
  frontend.ask("my_games.php");
  add<FindNewGamePopup>(frontend)->placeAtFoot();
}

void HomeScreen::updateNotificationsList() {
  if (!frontendModule.activeScreen) return;
  list->removeListItems(false);
  for (const HomeNotificationVO& notification : newestOf(frontendModule.userSession)) {
    // The count is taken before the row is added: the first row sees 0 and stays plain, the second
    // sees 1 and is tinted, and so on in turn.
    addNotificationRow(notification, list->rows().size() % 2 == 1);
  }
  // The line-up shows beside 0, 1 or 2 rows, and gives way to 3 or 4.
  lineUp_->setVisible(list->rows().size() <= kRowsAboveLineUp);
}

void HomeScreen::addNotificationRow(const HomeNotificationVO& notification, bool tinted) {
  auto* row = new QCChatMenuListItemRenderer;
  row->index = notification.NOTIFICATION_ID;
  row->setItemHeight(perPlatform(70, 90));
  auto* widget = row->add<HomeNotification>(notification);
  if (tinted) widget->bg->setTint(kRowTint);
  // The widget takes the press itself, since onNotificationTap needs its kind and game as well as
  // the row's index.
  widget->onPress(this, [this, widget] { onNotificationTap(*widget); });
  list->addListItem(row);
}

void HomeScreen::onNotificationTap(HomeNotification& widget) {
  // The row stays in place while it slides out, and must not take a second tap in that time.
  widget.parentClip()->setTouchable(false);
  // Erased before anything is opened, so that the entry is gone whichever way the tap goes on.
  frontendModule.userSession.NOTIFICATIONS.erase(notificationKey(widget.id));
  if (frontendModule.activeScreen && follow(widget)) return;
  widget.tween(kDismissTime, {.x = widget.x() - kDismissDistance, .alpha = 0});
  // As long as the slide, so the rebuild takes the row away just when it has faded.
  after(kDismissTime, &HomeScreen::updateNotificationsList);
}

// Opens what the notification points to, and returns false for kinds that lead nowhere, which are
// then just dismissed. There must be an active screen, as its name is read here; the caller checks
// that.
bool HomeScreen::follow(const HomeNotification& widget) {
  switch (widget.kind) {
    case NotificationEventName::YOUR_MOVE:
      frontendModule.loadOnlineGameFromComponent(widget.game_id, frontendModule.activeScreen->screenName);
      return true;
    case NotificationEventName::TUTORIAL_PROMPT:
      killScreen();
      frontendModule.showTutorialMainScreen();
      return true;
    case NotificationEventName::PRACTICE_MODE_PROMPT:
      killScreen();
      frontendModule.startMatch(
          {.GAME_MODE = GameMode::BLITZ, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE});
      return true;
    default: return false;
  }
}

void HomeScreen::showUserStats(const QJsonObject& my_stats) {
  const auto text = [&](const char* key) { return jsonToText(my_stats[key]); };
  frontendModule.userSession.CLUB_ID = jsonToInt(my_stats["club_id"]);
  frontendModule.userSession.CLUB_TAG = jsonToInt(my_stats["club_tag"]);

  const HeaderStatsGroup& header = *frontendModule.header_stats_group;
  header.stats_wins->setText("Wins: " + text("match_wins"));
  // Holds only until the rank arrives: showRank overwrites this text with the profile's `eff`.
  header.stats_losses->setText("W/L: " + text("match_wins") + '/' + text("match_losses"));
  header.stats_player_points->setText("EXP: " + text("pr_points"));
  header.stats_skill_rating->setText("PWR Rating: " + text("skill_rating"));
  header.stats_level->setText("Level: " + text("level"));
  header.stats_coins->setText(text("coins"));

  frontendModule.UNLOCKED_KIT1 = jsonToInt(my_stats["kit1_unlocked"]);
  frontendModule.UNLOCKED_KIT2 = jsonToInt(my_stats["kit2_unlocked"]);
  // Asked last, so that the answer finds the figures above already in place.
  getRank();
}

void HomeScreen::getRank() { frontendModule.ask("rank.php", {{"pid", frontendModule.userSession.USER_ID}}); }

void HomeScreen::showRank(const QJsonObject& data) {
  // The old badge and figures stay as they are when there is nothing to replace them with.
  if (!data["profile"].isObject()) return debugLog("A rank came without its profile");
  const QJsonObject profile = data["profile"].toObject();
  const int level = jsonToInt(profile["level"]);
  const HeaderStatsGroup& header = *frontendModule.header_stats_group;

  // Each answer adds a badge, so without this they would pile up.
  frontendModule.rank_icon->removeChildren();
  frontendModule.rank_icon->add<RankIcon>(level)->setScale(kBadgeScale);
  header.stats_losses->setText("W/L:  " + jsonToText(profile["eff"]));
  // Only a level-up changes the level and coins here; otherwise the texts from showUserStats
  // stand.
  if (jsonToInt(profile["levelup"]) == 1) {
    new LevelUpPopup(level, jsonToInt(profile["newcoins"]), frontendModule);
    header.stats_level->setText("Level: " + QString::number(level));
    header.showCoins(profile["total_coins"]);
  }
  frontendModule.rank_icon->setVisible(header.isVisible());  // the user may have signed out meanwhile
}

}  // namespace qelvar
