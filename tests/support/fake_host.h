// Stands in for the app around a match, and notes what the match asks of it.
#pragma once

#include "chessgame_module/chess_game_module.h"
#include "support/device.h"

namespace qelvar::test {

// Whatever leads out of the match goes through leaveFor, which ends the match before it notes the
// destination; the other requests are only noted or counted, and the match goes on. At most one
// match is on the device at a time.
class FakeHost final : public MatchHost, InMatchSidebar {
 public:
  explicit FakeHost(Device& device) : device_(device) {}

  const Services& services() const override { return device_.services; }
  const UserSessionVO& user() const override { return userSession; }
  UserSettings& settings() override { return userSettings; }
  void vibrate(int /*duration*/, const std::vector<int>& /*vibArray*/, int /*repeat*/) override {
    ++vibrations;
  }

  // The host is its own sidebar, so what the match asks of either ends up in the same records.
  InMatchSidebar* addInMatchSidebar(ChessBoardUIView& /*screen*/) override { return this; }
  void activateMenuIcon() override { menuOpensSidebar = true; }
  void onSettingsTap() override { calls << "settings"; }
  void showUserProfile(int userId) override { calls << "profile " + QString::number(userId); }
  void showRewardVideo() override { calls << "video"; }

  void onHomeIconTap() override { leaveFor("home"); }
  void startOnlineSearch() override { leaveFor("search"); }
  // A rematch must come with a mode: value() throws without one.
  void requestRematch(int opponentId, std::optional<GameMode> mode) override {
    leaveFor(QStringLiteral("rematch %1 %2").arg(opponentId).arg(toQText(mode.value())));
  }
  void startMatch(GameSessionVO session) override {
    // The old match must be gone first, since match_ is about to point to the new one.
    dropMatch();
    match_ = device_.root().add<ChessGameModule>(*this, std::move(session));
    match_->setPos(kRootOrigin + ChessGameModule::kPosition);
  }

  void postGameUpdate(int /*gameId*/, const Form& fields) override { updates.push_back(fields); }
  void post(const QString& script, const Form& fields) override { calls << script + '?' + fields.encoded(); }

  UserSessionVO userSession{.USER_ID = 7, .USERNAME = "ALICE"};
  UserSettings userSettings;
  // In the order they came, as in "settings", "profile 3" or "home"; a post is noted as the
  // script, a question mark and the encoded form.
  QStringList calls;
  std::vector<Form> updates;
  int vibrations = 0;
  bool menuOpensSidebar = false;

 private:
  void leaveFor(const QString& destination) {
    dropMatch();
    calls << destination;
  }
  void dropMatch() {
    if (!match_) return;
    // Cleans up while the match is still on the stage. The pointer is then cleared before the
    // removal, so a second call finds nothing to do.
    match_->cleanupGame();
    std::exchange(match_, nullptr)->remove();
  }

  Device& device_;
  ChessGameModule* match_ = nullptr;
};

}  // namespace qelvar::test
