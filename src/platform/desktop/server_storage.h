// File storage on qelvar-server.
#pragma once

#include <QNetworkAccessManager>

#include "platform/desktop/server_cloud.h"

namespace qelvar {

class ServerStorage : public FileStorage {
 public:
  explicit ServerStorage(const ServerCloud& cloud) : cloud_(cloud) {}

  bool isSupported() const override { return true; }
  void download(const QString& path, qint64 maxBytes, TransferReports reports) override;
  void upload(const QString& path, const QByteArray& bytes, TransferReports reports) override;

  const QNetworkAccessManager& network() const { return network_; }

 private:
  const ServerCloud& cloud_;
  QNetworkAccessManager network_;  // its own, so that a list's photos never hold up a move
};

}  // namespace qelvar
