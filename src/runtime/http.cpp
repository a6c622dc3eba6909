/*
 * Encodes form variables and runs a list of requests strictly one after the other. Each answer
 * starts the next request from its own handler, while a shared Queue carries the texts along until
 * the last answer or the first failure.
 */
#include "runtime/http.h"

#include "runtime/log.h"

namespace qelvar {
namespace {

struct Queue {
  Http& http;
  QString name;
  std::vector<HttpRequest> requests;
  Completion<QueueAnswer> done;
  std::map<QString, QString> texts;
};

void loadFrom(const std::shared_ptr<Queue>& queue, size_t position) {
  if (position == queue->requests.size()) return queue->done(queue->texts);
  // The handler holds the queue by shared pointer, which keeps it alive between requests, as
  // nothing else does.
  const auto next = [queue, position](const HttpAnswer& answer) {
    if (!answer) {
      debugLog(queue->name + " failed");
      return queue->done(std::nullopt);
    }
    // Requests that share a name share an entry, so the later text replaces the earlier one.
    queue->texts[queue->requests[position].name] = *answer;
    loadFrom(queue, position + 1);
  };
  queue->http.load(queue->requests[position], {queue->done.owner(), next});
}

}  // namespace

std::optional<QString> Form::value(const QString& name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  if (field == fields_.end()) return std::nullopt;
  return field->value;
}

// Not QUrlQuery, which leaves "+" as it is: a server reads that as a blank.
QByteArray Form::encoded() const {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields_) {
    pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return pairs.join('&');
}

void loadQueue(Http& http, const QString& queueName, std::vector<HttpRequest> requests,
               const Completion<QueueAnswer>& done) {
  loadFrom(std::make_shared<Queue>(Queue{http, queueName, std::move(requests), done}), 0);
}

}  // namespace qelvar
