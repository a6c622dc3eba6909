/*
 * Runs the settings panel directly on the frontend's fields. A tap flips one of them, and the
 * switches are then redrawn from the same fields, so the panel has no copy to keep in step.
 */
#include "frontend/settings/settings_screen.h"

#include "frontend/views/views.h"

namespace qelvar {

SettingsScreen::SettingsScreen(FrontendModule& frontend) : frontendModule_(frontend) {
  view = buildLayout<SettingsScreenAndroidView, SettingsScreeniOSView>(
      *this, QELVAR_SLOTS(mc_bg, close_button, switch_moves, switch_sounds, switch_animations));
  close_button->onPress(this, [this] { frontendModule_.onSettingsTap(); });
  switch_moves->onPress(this, [this] { onMovesTap(); });
  switch_sounds->onPress(this, [this] { onSoundsTap(); });
  switch_animations->onPress(this, [this] { onAnimTap(); });
  updateCPUDifficulty(frontend.SETTINGS_CPU_DIFFICULTY);
  showSwitches();
}

// The reference is to the frontend's own field, so the flip must come before `showSwitches` reads
// it.
void SettingsScreen::toggle(bool& setting) {
  setting = !setting;
  showSwitches();
}

void SettingsScreen::showSwitches() {
  const auto label = [](bool setting) { return setting ? "on" : "off"; };
  switch_moves->gotoLabel(label(frontendModule_.SETTINGS_MOVES));
  switch_sounds->gotoLabel(label(frontendModule_.SETTINGS_SOUND));
  switch_animations->gotoLabel(label(frontendModule_.SETTINGS_ANIM));
}

void SettingsScreen::updateCPUDifficulty(int level) {
  frontendModule_.SETTINGS_CPU_DIFFICULTY = level;
  // Visiting every mark clears the old one as the new one is set.
  for (const int mark : kCpuLevelMarks) {
    view->find(cpuLevelMarkName(mark))->gotoLabel(mark == level ? "marked" : "unmarked");
  }
}

}  // namespace qelvar
