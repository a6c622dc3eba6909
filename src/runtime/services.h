// Everything outside the app, as `main` hands it down.
#pragma once

#include "runtime/http.h"
#include "runtime/services/adverts.h"
#include "runtime/services/cloud.h"
#include "runtime/services/device.h"
#include "runtime/services/dialogs.h"
#include "runtime/services/push.h"

namespace qelvar {

// Holds references only and owns nothing, so each service must outlive this struct and whatever
// uses it. A copy refers to the same services.
struct Services {
  Http& http;
  SoundPlayer& sound;
  KeyValueStore& prefs;
  CredentialStore& credentials;
  Sharing& sharing;
  Vibration& vibration;
  Camera& camera;
  Contacts& contacts;
  Dialogs& dialogs;
  Adverts& adverts;
  CloudApp& cloud;
  Service& crashReports;
  CloudAuth& auth;
  FileStorage& storage;
  ChatDatabase& chat;
  Push& push;

  // Storage counts as present only when the cloud app is supported too, since it depends on that.
  bool hasStorage() const { return cloud.isSupported() && storage.isSupported(); }
  bool hasChat() const { return cloud.isSupported() && chat.isSupported(); }
};

}  // namespace qelvar
