// Posting to the frontend service. The root controller owns every request, so none dies with a screen.

#include "frontend/frontend_module.h"
#include "runtime/log.h"

namespace qelvar {
namespace {

// Gives the name a request goes by: "load_game.php" becomes "frontend-load_game.php", while the
// scripts listed here have names that break this pattern.
QString requestNameOf(const QString& script) {
  static const std::map<QString, QString> kExceptions = {
      {"get_notifications.php", "notification-get_notifications.php"},
      {"coins.php", "frontend-club.php"},
      {"kits.php", "kits.php"},
  };
  const auto exception = kExceptions.find(script);
  return exception == kExceptions.end() ? "frontend-" + script : exception->second;
}

}  // namespace

void FrontendModule::ask(const QString& script, const Form& fields, Completion<RequestOutcome> done) {
  prepare(script, fields)(std::move(done));
}

void FrontendModule::post(const QString& script, const Form& fields) {
  // The empty callback means that nobody learns how the request ended. Use ask() where the answer
  // matters.
  services_.http.load(frontendRequest(script, fields), {});
}

HttpRequest FrontendModule::frontendRequest(const QString& script, const Form& fields) const {
  Form form{{"usid", userSession.SESSION_ID}};
  form.append(fields);
  return {requestNameOf(script), QUrl(serverURL.CURRENT_FRONTEND + script), std::move(form)};
}

// Returns a function that sends the request each time it is called. Form, session id, user and
// number are fixed now, so a repeated attempt sends the same request under the same number.
Courier::Attempt FrontendModule::prepare(const QString& script, const Form& fields, ResponseHandler handler) {
  const auto handle = [this, script, handler, asker = userSession.USER_ID,
                       number = ++requestsMade_](const HttpAnswer& answer) {
    // A failed request has no answer and is read as empty text, so it ends as LOST, like an answer
    // that is not a JSON object.
    const auto object = parseJsonObject(answer.value_or(QString()));
    if (!object) {
      debugLog("No readable answer from " + script);
      return RequestOutcome::LOST;
    }
    ServerFrontendResponseVO response(*object);
    response.requestNumber = number;
    // If another user has signed in since, or nobody is signed in, the answer must not touch the
    // present session. The sender still learns the outcome.
    if (asker == userSession.USER_ID) (this->*handler)(response);
    // REFUSED means that the server did answer, which sets it apart from LOST.
    return response.isSuccess() ? RequestOutcome::SUCCESS : RequestOutcome::REFUSED;
  };
  return [this, handle, request = frontendRequest(script, fields)](const Completion<RequestOutcome>& done) {
    // The callback runs after this function has returned, so it holds its own copies of handle and
    // done.
    services_.http.load(request, {this, [handle, done](const HttpAnswer& answer) { done(handle(answer)); }});
  };
}

}  // namespace qelvar
