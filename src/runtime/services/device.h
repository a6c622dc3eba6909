// What the app asks of the device itself.
#pragma once

#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "runtime/services/service.h"
#include "runtime/signal.h"

namespace qelvar {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Starts "assets/sounds/" + name + ".mp3" over whatever is playing. A missing file plays nothing.
  virtual void play(const QString& name) = 0;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual QVariant value(const QString& key) const = 0;
  virtual void setValue(const QString& key, const QVariant& value) = 0;
  virtual void remove(const QString& key) = 0;
};

struct Credentials {
  QString username;
  QString password;

  bool operator==(const Credentials&) const = default;
};

// The name and password of the automatic login, handled as one.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual void save(const Credentials& credentials) = 0;
  virtual void load(Completion<std::optional<Credentials>> done) = 0;
  virtual void clear() = 0;
};

// The clipboard and the link opener.
class Sharing {
 public:
  virtual ~Sharing() = default;

  virtual void copyText(const QString& text) = 0;
  virtual void openLink(const QUrl& link) = 0;
};

class Vibration : public Service {
 public:
  // In milliseconds; `repeat` is an index into the pattern, or -1.
  virtual void vibrate(int duration, const std::vector<int>& pattern, int repeat) = 0;
};

class Camera : public Service {
 public:
  virtual Authorisation authorisation() const = 0;
  virtual void requestAuthorisation() = 0;
  // A cancelled capture reports nothing.
  virtual void capture() = 0;

  // With the path of the picture file.
  Signal<const QString&> captureComplete;
};

struct Contact {
  QString name;
  QStringList phoneNumbers;
};

class Contacts : public Service {
 public:
  // Exactly one of the two is called; a failure carries its message.
  virtual void requestList(Completion<> listed, Completion<QString> failed) = 0;
  // A cancelled picker reports nothing.
  virtual void showPicker(Completion<std::vector<Contact>> picked) = 0;
};

}  // namespace qelvar
