// The match screen in each of its states: saved as a picture, and with every text shown whole.

#include "chessgame_module/match_test.h"

namespace qelvar::test {
namespace {

using MatchPictures = InBothLooks<MatchTest>;
// Each scenario below runs in both looks, and the order of its steps matters, because a picture
// shows whatever the moves and waits before it have led to.
QELVAR_IN_BOTH_LOOKS(MatchPictures);

TEST_P(MatchPictures, OnOneDevice) {
  start();
  inspect("match-opening");
  play("e2e4 f7f6=T g1f3=J g7g5");
  stage.touchBegin(1, centreOfSquare("f1"));
  // The finger rests 8 units right and 12 above the centre of c4 and stays down until the touchEnd
  // below, so the picture catches the piece in mid-drag.
  stage.touchMove(1, centreOfSquare("c4") + QPointF(8, -12));
  wait(500ms);
  inspect("match-drag");
  stage.touchEnd(1, centreOfSquare("c4"));
  wait(1s);
  inspect("match-deployment");
  tap("mc_checkbox_none");
  wait(1800ms);
  inspect("match-turning");
  wait(1s);
  inspect("match-flipped");
  // Black's pawn clears f3 and ends on g2, one step from the last row. That opens the queen's way
  // over e2, f3 and g4 to h5, where it checks the king on f7, and prepares the promotion on h1.
  play("g5g4 a2a3 g4f3 a3a4 f3g2");
  tapSquare("c4");
  wait(500ms);
  inspect("match-capture-target");
  play("c4f7");
  makeMove("e8f7");
  wait(1s);
  tap("mc_checkbox_none");
  wait(3s);
  makeMove("d1h5");
  wait(500ms);
  inspect("match-check");
  wait(500ms);
  tap("mc_checkbox_none");
  wait(3s);
  play("f7g7 a4a5");
  makeMove("g2h1");
  wait(1s);
  inspect("match-promotion");

  start(GameMode::_24);
  wait(30s);
  tap("mc_resign");
  inspect("match-options");
  tap("mc_resign_close_button");
  match().screen().onMenuTapIn24Mode();
  inspect("match-resign");
  wait(1min);
  inspect("match-run-out");

  start(GameMode::BLITZ);
  settings.SETTINGS_NOTATION_TYPE = NotationType::LONG;
  play(kFoolsMate);
  inspect("match-game-over");
}

TEST_P(MatchPictures, Online) {
  const Duration now = scheduler().wallTime();
  // One message is 100 hours old and the other five minutes, both counted from the same clock
  // reading. Thirty W's make a very wide text without a space to break at.
  chat.nodes["chats/game-chat/gid57"] = {{"Good luck!", kWhiteUserId, "ALICE", "white", now - 100h},
                                         {QString(30, 'W'), kBlackUserId, "BOB", "black", now - 5min}};
  ServerMatchGameDataVO record = recordOf(rules::kStartFen, GameMode::BLITZ);
  // The offer is White's and this device plays Black, so it arrives as one to be answered.
  record.white_offer_draw_requested = 1;
  open(record, BLACK);
  wait(11s);
  inspect("match-draw-offer");
  tap("Decline");
  match().screen().mc_take_back_move_received_popup->show();
  inspect("match-take-back");
  tap("OK");

  tap("mc_chatmenu_icon");
  wait(100ms);
  fill("mc_chat_input_nt", "Have fun, good game");
  inspect("match-chat");
  tap("mc_close_button");

  // The record first opened is reused with its end filled in. Black wins on time, so the ranking
  // shown is that of a winner.
  record.game_over = record.blackWins = record.timeExpired = 1;
  record.game_over_type = GameOverType::TIME_EXPIRED;
  match().receivedGameUpdate(record, PowerRankingInfo({{"status", "found"},
                                                       {"winner_user_id", kBlackUserId},
                                                       {"winner_points_earned", 16},
                                                       {"winner_new_rating", 1216},
                                                       {"winner_advanced_points", 40}}));
  wait(2s);
  inspect("match-ranking");
}

}  // namespace
}  // namespace qelvar::test
