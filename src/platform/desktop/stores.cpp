/*
 * Keeps a profile's settings in an INI file, its password in the system's keyring, and the
 * matching name and server among the settings. Saving holds the credentials in memory first and
 * writes the name only when the keyring job has succeeded. Loading prefers memory, and asks the
 * keyring only for a name saved for this same server. Keyring jobs finish later, from the event
 * loop.
 */
#include "platform/desktop/stores.h"

#include <qt6keychain/keychain.h>

#include "runtime/log.h"

namespace qelvar {
namespace {

constexpr auto kUsernameKey = "username";
constexpr auto kServerKey = "username_server";

}  // namespace

PrefsFile::PrefsFile(const QDir& profileFolder)
    : settings_(profileFolder.filePath("prefs.ini"), QSettings::IniFormat) {}

void PrefsFile::setValue(const QString& key, const QVariant& value) {
  settings_.setValue(key, value);
  // Writes the file now instead of when QSettings next gets round to it, so a run that ends
  // abruptly keeps the value.
  settings_.sync();
}

void PrefsFile::remove(const QString& key) {
  // Spares a write to the file when there is nothing to remove.
  if (!settings_.contains(key)) return;
  settings_.remove(key);
  settings_.sync();
}

KeyringCredentials::KeyringCredentials(KeyValueStore& prefs, QString profile, QString serverUrl)
    : prefs_(prefs), profile_(std::move(profile)), serverUrl_(std::move(serverUrl)) {}

template <typename Job>
Job* KeyringCredentials::newJob() {
  // No parent: the keyring calls back into a job that has started, which then deletes itself.
  auto* job = new Job("qelvar-chess");
  // The profile is the key, so profiles have separate entries and saving again replaces the
  // password.
  job->setKey(profile_);
  // Without a keyring the job fails rather than store the password in plain text, and save then
  // leaves the name unwritten.
  job->setInsecureFallback(false);
  return job;
}

void KeyringCredentials::save(const Credentials& credentials) {
  ofThisRun_ = credentials;
  forgetName();  // so that a run cut short cannot pair the old name with the new password
  auto* job = newJob<QKeychain::WritePasswordJob>();
  job->setTextData(credentials.password);
  connect(job, &QKeychain::Job::finished, this, [this, job, credentials] {
    if (job->error() != QKeychain::NoError) {
      return debugLog("The password is not saved: " + job->errorString());
    }
    if (ofThisRun_ != credentials) return;  // signed out meanwhile
    // The name goes last: load takes an empty name for nothing saved, so a run that ends between
    // the two lines leaves no half-saved pair.
    prefs_.setValue(kServerKey, serverUrl_);
    prefs_.setValue(kUsernameKey, credentials.username);
  });
  job->start();
}

void KeyringCredentials::load(Completion<std::optional<Credentials>> done) {
  const QString username = prefs_.value(kUsernameKey).toString();
  // Answers before returning, from memory or with nothing, whereas the keyring's answer below
  // comes after load has returned. Callers must cope with both.
  if (ofThisRun_ || username.isEmpty() || prefs_.value(kServerKey) != serverUrl_) return done(ofThisRun_);

  auto* job = newJob<QKeychain::ReadPasswordJob>();
  connect(job, &QKeychain::Job::finished, this, [job, username, done = std::move(done)] {
    // A missing entry counts as a working keyring, so the saved name is still handed out. Other
    // errors give nothing.
    const bool hasKeyring = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    done(hasKeyring ? std::optional(Credentials{username, job->textData()}) : std::nullopt);
  });
  job->start();
}

void KeyringCredentials::clear() {
  ofThisRun_.reset();
  forgetName();
  newJob<QKeychain::DeletePasswordJob>()->start();
}

void KeyringCredentials::forgetName() {
  prefs_.remove(kUsernameKey);
  prefs_.remove(kServerKey);
}

}  // namespace qelvar
