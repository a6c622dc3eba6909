// A user with two fingers and no plan, who likes what is new and plays legal chess.
#pragma once

#include "frontend/frontend_module.h"
#include "journeys/stress/dice.h"
#include "rules/legal_moves.h"
#include "support/match_player.h"

namespace qelvar::test {

// With QT_LOGGING_RULES=qelvar.debug=true, its deeds appear in the app's log.
class Monkey {
 public:
  Monkey(Device& device, FrontendModule& app, Dice& dice) : device_(device), app_(app), dice_(dice) {}

  // Does one thing.
  void act();
  // Presses something that takes touches, and rather what it has seldom pressed.
  void press();
  // Makes a move or answers a chooser. Returns whether the match asked for either.
  bool play();
  // Touches what the open tutorial wants touched.
  void playLesson();
  // Its next deeds are to tap these targets, each if it shows by then.
  void sendOnErrand(const QStringList& targets) { errand_ = targets; }
  // It then strays from its next match once in so many deeds.
  void resolveOnPatience(int patience) { nextPatience_ = patience; }
  void liftFingers();
  // Returns whether a finger could reach the target.
  bool tapIfReachable(const QString& target);
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
  void pause(Duration duration);

  bool isSignedIn() const { return app_.sidebarMenuScreen.isShown(); }
  // Each touch's beginning, move and end, each key, each turn of the wheel and each pause is one.
  int events() const { return events_; }

 private:
  struct Target {
    Clip* clip;
    size_t place;  // the same on each visit to a screen
  };

  static void gatherTargets(Clip& clip, size_t parentPlace, std::vector<Target>& targets);
  std::optional<QPointF> reach(const Clip& clip);
  QPointF aim();
  QPointF anywhere();
  int freeFinger();

  void begin(int finger, QPointF pos);
  void move(int finger, QPointF pos);
  void end(int finger);
  void tap(QPointF pos);
  void drag(QPointF from, QPointF to, Duration duration);

  void fidget();
  void type();
  void scroll();
  void runErrand();
  void useMenu();
  bool concentrate();
  rules::Move chooseMove(const ChessGameModule& match, const std::vector<rules::Move>& moves);

  Device& device_;
  FrontendModule& app_;
  Dice& dice_;
  std::array<std::optional<QPointF>, 2> fingers_;  // where each is down
  std::map<size_t, int> presses_;                  // by place
  QStringList errand_;
  QPointer<Clip> pastime_;  // the match or the screen for which the patience was drawn
  int patience_ = 0;        // it strays from that once in so many deeds
  std::optional<int> nextPatience_;
  int events_ = 0;
};

}  // namespace qelvar::test
