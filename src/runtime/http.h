// Named HTTP requests, the client that sends them, and the loader queue.
#pragma once

#include <QUrl>

#include "runtime/signal.h"

namespace qelvar {

// Form variables, in order.
class Form {
 public:
  struct Field {
    Field(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}
    Field(QString name, int value) : Field(std::move(name), QString::number(value)) {}

    QString name;
    QString value;
  };

  Form() = default;
  Form(std::initializer_list<Field> fields) : fields_(fields) {}

  void add(Field field) { fields_.push_back(std::move(field)); }
  void append(const Form& more) { fields_.insert(fields_.end(), more.fields_.begin(), more.fields_.end()); }
  const std::vector<Field>& fields() const { return fields_; }
  std::optional<QString> value(const QString& name) const;
  QByteArray encoded() const;

 private:
  std::vector<Field> fields_;
};

struct HttpRequest {
  QString name;              // a label for the log; several requests may share one
  QUrl url;                  // "qrc:" reads one of the app's assets
  std::optional<Form> form;  // posted when there is one; else the URL is just fetched
};

// The answer's text; none for no connection, a time-out or an error status.
using HttpAnswer = std::optional<QString>;

class Http {
 public:
  virtual ~Http() = default;

  // The request goes out whatever becomes of the completion's owner.
  virtual void load(const HttpRequest& request, Completion<HttpAnswer> done) = 0;
};

// The texts by loader name; none when any loader failed.
using QueueAnswer = std::optional<std::map<QString, QString>>;

// The loader queue: loads one request after the other.
void loadQueue(Http& http, const QString& queueName, std::vector<HttpRequest> requests,
               const Completion<QueueAnswer>& done);

}  // namespace qelvar
