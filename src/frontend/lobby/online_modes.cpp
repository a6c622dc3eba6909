/*
 * Turns a chosen mode into form fields by walking kOnlineModes, and builds a game request around
 * them.
 */
#include "frontend/lobby/online_modes.h"

namespace qelvar {

Form modeFields(std::optional<GameMode> chosen) {
  Form form;
  // BLITZ gives mClassic=0, mBlitz=1, m24=0. Without a chosen mode no comparison holds, so all
  // three are 0.
  for (const OnlineMode& online : kOnlineModes) form.add({online.formField, online.mode == chosen ? 1 : 0});
  return form;
}

Form gameRequestFields(int userId, std::optional<GameMode> mode) {
  Form form{{"tid", userId}};
  form.append(modeFields(mode));
  form.add({"a", "game_request"});
  return form;
}

}  // namespace qelvar
