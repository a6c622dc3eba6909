// The fixture of the match's tests: a device, a stand-in for the app, and a player.
#pragma once

#include "chessgame_module/gameboard/chess_notation.h"
#include "chessgame_module/vo/game_update.h"
#include "support/fake_host.h"
#include "support/match_player.h"
#include "support/match_records.h"

namespace qelvar::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum Color;

inline constexpr char kFoolsMate[] = "f2f3 e7e5 g2g4 d8h4";

// A player at a match of their own.
class Seat : public MatchPlayer {
 public:
  explicit Seat(Device& device) : MatchPlayer(device), host(device) {}

  void start(GameMode mode = GameMode::CLASSIC, NetworkGameMode network = NetworkGameMode::OFFLINE) {
    host.startMatch({.GAME_MODE = mode, .NETWORK_GAME_MODE = network});
  }
  void open(const ServerMatchGameDataVO& record, Color as = WHITE, const PowerRankingInfo& ranking = {}) {
    host.userSession.USER_ID = ofSide(as, kWhiteUserId, kBlackUserId);
    host.startMatch(onlineSession(record, ranking).value());
  }

  // The open match's record with its latest update in it.
  ServerMatchGameDataVO postedRecord() const {
    return updated(*match().session.SERVER_MATCH_DATA, host.updates.at(host.updates.size() - 1));
  }
  PieceBase& piece(const QString& square) const { return *match().pieceAt(squareNamed(square)); }
  const PlayerPanels& panels(Color color) const { return match().screen().panelsOf(color); }
  QString clockText(Color color) const { return panels(color).statusBar->timer->text(); }
  bool glows() const { return match().chessboard->king_red_glow->isVisible(); }
  int touchablePieces() const {
    return static_cast<int>(std::ranges::count_if(match().fullPieceList, &PieceBase::activeTouch));
  }
  // As in "e4|e5".
  QStringList notation() const {
    QStringList rows;
    for (const NotationRow& row : match().screen().chessNotation->rows()) {
      rows << row.red.text + '|' + row.blue.text;
    }
    return rows;
  }

  FakeHost host;
};

class MatchTest : public DeviceTest, public Seat {
 protected:
  explicit MatchTest(Platform look = Platform::ANDROID)
      : DeviceTest(look), Seat(static_cast<Device&>(*this)) {}

  UserSettings& settings = host.userSettings;
};

}  // namespace qelvar::test
