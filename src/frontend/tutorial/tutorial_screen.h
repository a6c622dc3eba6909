// The tutorial player: it runs one tutorial of the script, scene by scene, and returns to the menu.
#pragma once

#include "frontend/screen.h"
#include "frontend/tutorial/tutorial_script.h"

namespace qelvar {

class TutorialBoard;

class TutorialScreen : public Screen {
 public:
  TutorialScreen(FrontendModule& frontend, QString tutorialName);

 private:
  void onScriptLoaded(const QueueAnswer& answer);
  void liftCover();

  void goToNextScene() { goToScene(indexAfter(currentScene_)); }
  // An index outside the tutorial ends it.
  void goToScene(int index);
  int indexAfter(int index) const;
  void runScene(const script::Scene& scene);
  void showDialog(const QString& text);
  void showDeployPopup(const script::DeployBranches& branches);
  void setScreenPressActive(bool active);
  void endTutorial();

  // A delayed step, which is dropped once the player has been left.
  void stepAfter(Duration delay, Action step);

  Clip* mc_black_cover = nullptr;
  TextField* tutorial_label = nullptr;
  TextField* mc_tutorial_header = nullptr;
  TutorialBoard* mc_board = nullptr;
  TextField* mc_dialog = nullptr;
  Clip* mc_dialog_arrow = nullptr;
  Clip* mc_special_unit = nullptr;

  const QString tutorialName_;
  script::Tutorial tutorial_;
  int currentScene_ = -1;
  bool ending_ = false;
  Task hideCover_;
};

}  // namespace qelvar
