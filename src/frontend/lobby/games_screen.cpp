/*
 * Fills one list in three sections, each from a server answer: requests, running games, then
 * finished games with the find panel below them. The constructor asks for the requests, and their
 * arrival sets off the question for the games. A tap on a game row opens that game, found through
 * the ActiveGameTab in the row. Answering a request leaves the screen and shows it again.
 */
#include "frontend/lobby/games_screen.h"

#include "frontend/lobby/active_game_tab.h"
#include "frontend/lobby/find_new_game_popup.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

// Negative, to stay clear of the rows that are counted from 0 or 1. Those counts start over in
// each section, so an index alone does not identify a game.
constexpr int kInertRow = -999;
constexpr int kHistoryTitleRow = -500;

}  // namespace

GamesScreen::GamesScreen(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideGamesScreen, "games screen") {
  listenForMyOnlineMove();
  createList();
  addTitleRow("Games", kInertRow);
  frontend.ask("game_requests.php", {{"a", "my_game_requests"}});
}

void GamesScreen::displayGameRequestLists(const QJsonObject& data) {
  if (!beginSection(REQUESTS)) return;
  for (int index = 1; const QJsonValue request : data["requests"].toArray()) {
    addRequestRow(request.toObject(), index++);
  }
  // Asked only now, since beginSection would turn away games that came before the requests.
  frontendModule.ask("my_games.php");
}

void GamesScreen::showActiveGames(const QJsonArray& game_list) {
  if (!beginSection(ACTIVE_GAMES)) return;
  for (int index = 0; const QJsonValue record : game_list) {
    const ServerMatchGameDataVO game(record.toObject());
    const bool usersTurn = game.current_turn_color == userColorIn(game);
    BarRow* row = addGameRow(game, alternatingBar(index), index, usersTurn ? "Your Turn" : "Their Turn");
    if (usersTurn) row->bar->mc_header_right_corner->setColor(theme::kHighlight);
    ++index;
  }
}

void GamesScreen::showCompletedGames(const QJsonArray& game_history) {
  if (!beginSection(COMPLETED_GAMES)) return;
  addTitleRow("Game History", kHistoryTitleRow);
  for (int index = 0; const QJsonValue record : game_history) {
    const ServerMatchGameDataVO game(record.toObject());
    const bool isWhite = userColorIn(game) == Color::WHITE;
    const bool won = (isWhite ? game.whiteWins : game.blackWins) == 1;
    // Neither flag set means a draw. For a user who plays Black, blackWins = 1 and whiteWins = 0
    // give `won` and not `lost`, so the row says "You Won!" and turns green.
    const bool lost = (isWhite ? game.blackWins : game.whiteWins) == 1;
    BarRow* row = addGameRow(game, BarColor::GRAY, index++, won ? "You Won!" : lost ? "You Lost" : "Draw");
    if (won || lost) row->tintBar(won ? kGreenTint : kRedTint);
  }
  addFindGameRow();
}

void GamesScreen::showNotice(const QString& text) {
  constexpr Duration kNoticeTime = 4s;
  // Destroyed at once, not faded, so that two notices never overlap.
  if (notice_) notice_->destroy();
  auto* notice = add<AreYouSurePopup>();
  notice->makeNotice(text);
  notice->mc_yes->onPress(this, [this] { onOkayButtonOnlineRematch(); });
  notice->after(kNoticeTime, &AreYouSurePopup::fadeOut);
  notice_ = notice;
}

void GamesScreen::onOkayButtonOnlineRematch() {
  // Keeps further taps during the fade from starting it again.
  notice_->mc_yes->offPress(this);
  notice_->fadeOut();
}

void GamesScreen::addRequestRow(const QJsonObject& request, int index) {
  BarRow* row = addBarRow(BarColor::BLUE, index);
  row->bar->mc_header_left_align->setText(kRoomForPictures + jsonToText(request["username"]) +
                                          QString(4, ' ') + jsonToText(request["skill_rating"]));
  addIcon(*row->widgets, "icon", "swords", {BarRow::kBar.left() + 36, BarRow::kBar.center().y()});

  // Taken out here because the handlers run later, when `request` no longer exists.
  const int requestId = jsonToInt(request["game_request_id"]);
  const auto [accept, decline] = row->addRequestButtons(requestId);
  accept->onPress(this, [this, requestId] { answerGameRequest("accept", requestId); });
  decline->onPress(this, [this, requestId] { answerGameRequest("decline", requestId); });
}

BarRow* GamesScreen::addGameRow(const ServerMatchGameDataVO& game, BarColor color, int index,
                                const QString& note) {
  BarRow* row = addBarRow(color, index);
  row->bar->mc_header_right_corner->setText(note);
  row->widgets->add<ActiveGameTab>(frontendModule.services(), game, userColorIn(game));
  return row;
}

void GamesScreen::addFindGameRow() {
  const qreal unit = metrics().unit();
  auto* row = new QCChatMenuListItemRenderer;
  row->index = kInertRow;
  row->add<FindNewGamePopup>(frontendModule)->setY(theme::kGap * unit);
  // One gap above the popup, from its y, and two below. Unlike the parts of a BarRow, it is not
  // inside a scaled `widgets` clip, so the sizes are multiplied by the unit here.
  row->setItemHeight((FindNewGamePopup::kHeight + 3 * theme::kGap) * unit);
  list->addListItem(row);
  row->offPress(row);  // the popup's buttons show their own presses
}

// Whoever is not the white player counts as Black, so the game must be one of the user's own.
Color GamesScreen::userColorIn(const ServerMatchGameDataVO& game) const {
  return game.white_user_id == frontendModule.userSession.USER_ID ? Color::WHITE : Color::BLACK;
}

// This screen cannot fill its requests a second time, as beginSection has moved past them. So it
// is left and shown again.
void GamesScreen::answerGameRequest(const QString& action, int requestId) {
  frontendModule.post("game_requests.php", {{"a", action}, {"grid", requestId}});
  removeList();
  leave();
  frontendModule.showGamesScreen();
}

void GamesScreen::handlelistItemSelected(ListRow& row) {
  const auto* tab = row.find<ActiveGameTab>("gametab");
  // Titles, requests and the find panel hold no tab, and a tap on them ends here.
  if (!tab) return;
  leave();
  frontendModule.requestGame(tab->game_id);
  // Comes after the request, because the tab that holds the id goes with the list.
  removeList();
}

}  // namespace qelvar
