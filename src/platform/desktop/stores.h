// What a profile keeps between runs: the key-value store "prefs", and the saved password.
#pragma once

#include <QDir>
#include <QSettings>

#include "runtime/services/device.h"

namespace qelvar {

class PrefsFile : public KeyValueStore {
 public:
  explicit PrefsFile(const QDir& profileFolder);

  QVariant value(const QString& key) const override { return settings_.value(key); }
  void setValue(const QString& key, const QVariant& value) override;
  void remove(const QString& key) override;

 private:
  QSettings settings_;
};

// The name goes into "prefs" once the system's keyring has taken the password. With no keyring both last
// for the run, and nothing is written. They are only ever handed out for the server that they were saved
// for.
class KeyringCredentials : public CredentialStore, private QObject {
 public:
  KeyringCredentials(KeyValueStore& prefs, QString profile, QString serverUrl);

  void save(const Credentials& credentials) override;
  void load(Completion<std::optional<Credentials>> done) override;
  void clear() override;

 private:
  template <typename Job>
  Job* newJob();
  void forgetName();

  KeyValueStore& prefs_;
  QString profile_;
  QString serverUrl_;
  std::optional<Credentials> ofThisRun_;
};

}  // namespace qelvar
