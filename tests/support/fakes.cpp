/*
 * Answers the app's requests, transfers and chat from memory. A request to a script stays open
 * until the test calls its `done`, unless `forward` takes it on; assets, chat and transfers that
 * are not held are answered within the call itself. Requests and transfers are recorded before
 * they are answered, so the record is complete when the answer sets off the next step.
 */
#include "support/fakes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qelvar::test {

void FakeHttp::load(const HttpRequest& request, Completion<HttpAnswer> done) {
  calls.push_back({request, done});
  if (request.url.scheme() != "qrc") {
    if (forward) forward({request, done});
    return;
  }
  // Goes by the file name alone, whatever the folder, and comes before the real resource.
  if (const auto asset = assets.find(request.url.fileName()); asset != assets.end()) {
    return done(asset->second);
  }
  // Qt opens resources by a path with a colon in front: "qrc:/data/a.xml" becomes ":/data/a.xml".
  // A missing one is answered with no value.
  QFile file(':' + request.url.path());
  done(file.open(QFile::ReadOnly) ? HttpAnswer(QString::fromUtf8(file.readAll())) : std::nullopt);
}

std::vector<FakeHttp::Call> FakeHttp::callsTo(const QString& script) const {
  std::vector<Call> found;
  std::ranges::copy_if(calls, std::back_inserter(found),
                       [&](const Call& call) { return call.script() == script; });
  return found;
}

FakeHttp::Call FakeHttp::lastCall(const QString& script) const {
  const std::vector<Call> found = callsTo(script);
  if (!found.empty()) return found.back();
  ADD_FAILURE() << "nothing was sent to " << script.toStdString();
  return {};
}

QStringList FakeHttp::scripts() const {
  QStringList names;
  for (const Call& call : calls) names << call.script();
  return names;
}

void FakeStorage::download(const QString& path, qint64 maxBytes, TransferReports reports) {
  transfers.push_back({path, reports});
  if (holds) return;
  const auto file = files.find(path);
  // A file of exactly maxBytes still passes.
  if (file == files.end() || file->second.size() > maxBytes) return reports.error("no such file");
  reports.success(file->second);
}

void FakeStorage::upload(const QString& path, const QByteArray& bytes, TransferReports reports) {
  transfers.push_back({path, reports});
  files[path] = bytes;
  if (!holds) reports.success({});
}

void FakeChat::subscribe(const QString& node, Completion<std::vector<ChatMessage>> history,
                         Completion<ChatMessage> added) {
  // An unknown node gets an empty history. Later messages come through `added`.
  history(nodes[node]);
  subscribers.emplace(node, std::move(added));
}

void FakeChat::push(const QString& node, const ChatMessage& message) {
  ChatMessage& stored = nodes[node].emplace_back(message);
  // Replaces the sender's timestamp, and subscribers receive the stamped message.
  stored.timestamp = scheduler().wallTime();
  for (const auto& [subscribed, added] : subscribers) {
    if (subscribed == node) added(stored);
  }
}

}  // namespace qelvar::test
