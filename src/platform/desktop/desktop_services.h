// Every service of the desktop, for one profile.
#pragma once

#include "platform/desktop/file_camera.h"
#include "platform/desktop/house_adverts.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/plain_services.h"
#include "platform/desktop/server_services.h"
#include "platform/desktop/stage_dialogs.h"
#include "platform/desktop/stores.h"
#include "platform/desktop/vcard_contacts.h"
#include "runtime/build_settings.h"
#include "runtime/services.h"

namespace qelvar {

// Made before the stage, so that it outlives the app, and then attached to it.
class DesktopServices {
 public:
  // The members below are built in the order of their declarations, so folder_ must stay above
  // prefs_ and contacts_, prefs_ above credentials_, and dialogs_ above contacts_.
  DesktopServices(const BuildSettings& settings, const QString& profile);

  // Call it before an advert unit is made, as HouseAdverts has no stage until then.
  const Services& attachTo(Stage& stage);
  void finishRequests() { server_.http.finishRequests(); }

 private:
  QDir folder_;
  ServerServices server_;
  MixerSound sound_;
  PrefsFile prefs_{folder_};
  KeyringCredentials credentials_;
  DesktopSharing sharing_;
  NoVibration vibration_;
  FileCamera camera_;
  StageDialogs dialogs_;
  VCardContacts contacts_{folder_.filePath("contacts.vcf"), dialogs_};
  HouseAdverts adverts_;
  LoggedCrashReports crashReports_;
  LoggedAuth auth_;
  // Stays last, since it is put together from the members above. The arguments go by position, so
  // their order must follow that of Services.
  Services services_{server_.http, sound_,          prefs_,       credentials_, sharing_,      vibration_,
                     camera_,      contacts_,       dialogs_,     adverts_,     server_.cloud, crashReports_,
                     auth_,        server_.storage, server_.chat, server_.push};
};

}  // namespace qelvar
