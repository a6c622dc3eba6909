/*
 * Gathers the desktop's services for one profile, which has a folder of its own, and later gives
 * the stage to the two that put cards on it.
 */
#include "platform/desktop/desktop_services.h"

#include <QStandardPaths>

namespace qelvar {

DesktopServices::DesktopServices(const BuildSettings& settings, const QString& profile)
    : folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles/" + profile),
      server_(ServerURL(settings).CURRENT_FRONTEND),
      credentials_(prefs_, profile, ServerURL(settings).CURRENT_LOGIN) {
  // A new profile has no folder yet.
  folder_.mkpath(".");
}

const Services& DesktopServices::attachTo(Stage& stage) {
  dialogs_.attachTo(stage);
  adverts_.attachTo(stage);
  return services_;
}

}  // namespace qelvar
