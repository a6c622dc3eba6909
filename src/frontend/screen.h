// What all full screens have in common: one of them is the active screen, and leaves through `killScreen`.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

// Its origin is `kScreenPosition` in the root controller.
class Screen : public Clip {
 public:
  // Where that origin is on the stage: what `addPage` asks for.
  static constexpr QPointF kOnStage = kRootOrigin + kScreenPosition;
  // The header's lower edge, in page units.
  static constexpr qreal kContentTop = 176;

  virtual void killScreen();

  // Empty for a screen that opening an online game does not close.
  const QString screenName;

 protected:
  using HideOperation = void (FrontendModule::*)();

  // Becomes the active screen.
  Screen(FrontendModule& frontend, HideOperation hideOperation, QString name = {});

  // Until `killScreen`, a game in which it becomes the user's move is opened at once.
  void listenForMyOnlineMove();
  // Takes the screen off the display, and leaves it the active one.
  void leave() { (frontendModule.*hideOperation_)(); }
  // False once the user has left the screen, or another screen or a match has opened over it.
  bool isInFront() const { return isOnStage() && isVisible() && !frontendModule.activeChessModule; }

  FrontendModule& frontendModule;

 private:
  void onMyOnlineMoveReceived(const GameDataEvents& event);

  HideOperation hideOperation_;
};

}  // namespace qelvar
