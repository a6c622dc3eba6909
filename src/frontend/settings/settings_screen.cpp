#include "frontend/settings/settings_screen.h"

#include "frontend/views/views.h"

namespace qelvar {

SettingsScreen::SettingsScreen(FrontendModule& frontend) : frontendModule_(frontend) {
  view = buildLayout<SettingsScreenAndroidView, SettingsScreeniOSView>(
      *this, QELVAR_SLOTS(mc_bg, close_button, switch_moves, switch_sounds, switch_animations));
  close_button->onPress(this, [this] { frontendModule_.onSettingsTap(); });
  wireSwitch(*switch_moves, frontend.SETTINGS_MOVES);
  wireSwitch(*switch_sounds, frontend.SETTINGS_SOUND);
  wireSwitch(*switch_animations, frontend.SETTINGS_ANIM);
  updateCPUDifficulty(frontend.SETTINGS_CPU_DIFFICULTY);
}

void SettingsScreen::wireSwitch(Clip& control, bool& setting) {
  const auto showSetting = [&control, &setting] { control.gotoLabel(setting ? "on" : "off"); };
  showSetting();
  control.onPress(this, [&setting, showSetting] {
    setting = !setting;
    showSetting();
  });
}

void SettingsScreen::updateCPUDifficulty(int level) {
  frontendModule_.SETTINGS_CPU_DIFFICULTY = level;
  for (const int mark : kCpuLevelMarks) {
    view->find(cpuLevelMarkName(mark))->gotoLabel(mark == level ? "marked" : "unmarked");
  }
}

}  // namespace qelvar
