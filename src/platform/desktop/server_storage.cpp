/*
 * Runs one HTTP request per transfer on the class's own network manager and turns the reply's
 * signals into progress, success or error reports. The handlers use the reply as their context, so
 * they go when it goes. A download is also cut short when it grows past its limit or when the
 * owner of its success report is destroyed.
 */
#include "platform/desktop/server_storage.h"

#include <QNetworkReply>

#include "platform/desktop/network_http.h"

namespace qelvar {
namespace {

void reportOutcome(QNetworkReply* reply, const TransferReports& reports) {
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, reports] {
    if (succeeded(*reply)) return reports.success(reply->readAll());
    reports.error(reply->errorString());
  });
}

}  // namespace

void ServerStorage::download(const QString& path, qint64 maxBytes, TransferReports reports) {
  QNetworkReply* reply = network_.get(cloud_.request("storage/" + path));
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply, reports](qint64 done, qint64 total) {
                     if (!reply->isFinished() && succeeded(*reply)) reports.progress({done, total});
                   });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes] {
    // Nothing reads the reply before it finishes, so the bytes available are all that has arrived
    // so far. Exactly `maxBytes` still passes. The abort makes the reply finish with an error,
    // which reportOutcome passes on.
    if (reply->bytesAvailable() > maxBytes) reply->abort();
  });
  if (QObject* owner = reports.success.owner()) {
    const auto giveUp = [reply] {
      if (reply->error() == QNetworkReply::NoError) reply->abort();
    };
    // Queued, so that the abort, which emits `finished` at once, does not run inside the owner's
    // destructor.
    QObject::connect(owner, &QObject::destroyed, reply, giveUp, Qt::QueuedConnection);
  }
  reportOutcome(reply, reports);
}

void ServerStorage::upload(const QString& path, const QByteArray& bytes, TransferReports reports) {
  QNetworkRequest request = cloud_.request("storage/" + path);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
  QNetworkReply* reply = network_.put(request, bytes);
  QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [reports](qint64 done, qint64 total) {
    // Qt gives a total of -1 when the size is unknown; neither that nor 0 yields a fraction.
    if (total > 0) reports.progress({done, total});
  });
  reportOutcome(reply, reports);
}

}  // namespace qelvar
