/*
 * Sends the app's HTTP requests and turns each finished reply into its text, or into nothing if it
 * failed. The time-out, redirect and clean-up rules are set in one place, for other users of Qt's
 * network access too. When the app closes, the requests still under way get a short time to
 * finish.
 */
#include "platform/desktop/network_http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>
#include <QThread>

#include "runtime/log.h"

namespace qelvar {
namespace {

constexpr Duration kTransferTimeout = 15s;
constexpr Duration kLongestFarewell = 2s;
constexpr int kFirstUnsuccessfulStatus = 300;

}  // namespace

QNetworkRequest networkRequest(const QUrl& url) {
  QNetworkRequest request(url);
  request.setTransferTimeout(kTransferTimeout.count());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  // The reply deletes itself after its finished signal, so it must not be kept beyond the handlers
  // of that signal.
  request.setAttribute(QNetworkRequest::AutoDeleteReplyOnFinishAttribute, true);
  return request;
}

// A 3xx status need not be an error to Qt, so the status is checked as well: 204 succeeds and 304
// does not.
bool succeeded(const QNetworkReply& reply) {
  return reply.error() == QNetworkReply::NoError &&
         reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < kFirstUnsuccessfulStatus;
}

void NetworkHttp::load(const HttpRequest& request, Completion<HttpAnswer> done) {
  QNetworkRequest outgoing = networkRequest(request.url);
  if (request.form) {
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  }
  // A request with a form is a POST, and one without is a GET.
  QNetworkReply* reply =
      request.form ? network_.post(outgoing, request.form->encoded()) : network_.get(outgoing);

  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, name = request.name, done = std::move(done)] {
                     if (succeeded(*reply)) return done(QString::fromUtf8(reply->readAll()));
                     debugLog(name + " failed: " + reply->errorString());
                     done(std::nullopt);
                   });
}

void NetworkHttp::finishRequests() {
  const QDeadlineTimer deadline(kLongestFarewell);
  // Replies are children of the manager that made them, so this finds the ones started here. They
  // advance only while events are processed, and the short sleep keeps the loop from taking up a
  // whole processor core.
  while (!deadline.hasExpired() &&
         std::ranges::any_of(network_.findChildren<QNetworkReply*>(), &QNetworkReply::isRunning)) {
    QThread::msleep(1);
    QCoreApplication::processEvents();
  }
}

}  // namespace qelvar
