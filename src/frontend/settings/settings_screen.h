// The settings panel over a match: hints, sounds, the landing effect, and the CPU's level.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class SettingsScreen : public Clip {
 public:
  explicit SettingsScreen(FrontendModule& frontend);

  void updateCPUDifficulty(int level);

  Clip* view = nullptr;
  Clip* mc_bg = nullptr;
  Clip* close_button = nullptr;
  Clip* switch_moves = nullptr;
  Clip* switch_sounds = nullptr;
  Clip* switch_animations = nullptr;

 private:
  void onMovesTap() { toggle(frontendModule_.SETTINGS_MOVES); }
  void onSoundsTap() { toggle(frontendModule_.SETTINGS_SOUND); }
  void onAnimTap() { toggle(frontendModule_.SETTINGS_ANIM); }
  void toggle(bool& setting);
  void showSwitches();

  FrontendModule& frontendModule_;
};

}  // namespace qelvar
