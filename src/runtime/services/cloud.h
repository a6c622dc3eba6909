// The cloud services: the app service that guards the others, sign-in, file storage and the chat database.
#pragma once

#include <QByteArray>
#include <QString>

#include "runtime/services/service.h"
#include "runtime/signal.h"

namespace qelvar {

class CloudApp : public Service {
 public:
  // Returns whether it succeeded.
  virtual bool configure() = 0;
  // Storage, chat and push act for the user of this session; empty for nobody.
  virtual void setSession(const QString& sessionId) = 0;
  virtual void logEvent(const QString& analyticsEvent) = 0;
};

class CloudAuth : public Service {
 public:
  virtual std::optional<QString> currentUser() const = 0;
  // Returns whether the request was accepted; `done` tells whether it succeeded.
  virtual bool signInAnonymously(Completion<bool> done) = 0;
};

struct Progress {
  qint64 done = 0;
  qint64 total = 0;

  int percent() const { return total > 0 ? static_cast<int>(100 * done / total) : 0; }
};

// A transfer reports progress any number of times, and then exactly one of success and error.
struct TransferReports {
  Completion<Progress> progress;
  Completion<QByteArray> success;  // with the bytes of a download
  Completion<QString> error;       // with a message
};

class FileStorage : public Service {
 public:
  // A file of more than `maxBytes` is an error.
  virtual void download(const QString& path, qint64 maxBytes, TransferReports reports) = 0;
  virtual void upload(const QString& path, const QByteArray& bytes, TransferReports reports) = 0;
};

struct ChatMessage {
  QString msgText;
  int uid = 0;
  QString username;
  QString color;
  Duration timestamp{};  // from the Unix epoch; set by the database
};

class ChatDatabase : public Service {
 public:
  // Reports what the node holds to `history`, once, and then every further message to `added`, exactly once
  // each and in order, for as long as their owner lives.
  virtual void subscribe(const QString& node, Completion<std::vector<ChatMessage>> history,
                         Completion<ChatMessage> added) = 0;
  virtual void push(const QString& node, const ChatMessage& message) = 0;
};

}  // namespace qelvar
