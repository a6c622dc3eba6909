/*
 * Routes each request by its path, finds the session behind it and runs the work as one database
 * transaction. Scripts carry their session in the form, while storage and sockets take it from the
 * bearer token. `transact` is the common path: it collects pushes while the work runs, delivers
 * them after success and turns exceptions into answers. Logins may come back as slow responses,
 * whose last step then runs in a transaction of its own. `tick` does the regular work that no
 * request triggers.
 */
#include "service/service.h"

#include <iostream>

#include "cloud/storage.h"
#include "core/numbers.h"
#include "games/lifecycle.h"
#include "games/pairing.h"
#include "service/scripts.h"

namespace qelvar::server {
namespace {

constexpr std::string_view kServicesRoot = "/services/";
constexpr std::string_view kStorageRoot = "/storage/";
constexpr std::string_view kSocketPath = "/socket";
constexpr std::string_view kAppInfoPath = "/services/xml/AppInfo.xml";

Response notFound() { return errorResponse(Status::NOT_FOUND, "no such path"); }
Response wrongMethod() { return errorResponse(Status::METHOD_NOT_ALLOWED, "wrong method"); }

// The scripts report an expired session inside an OK answer; storage and sockets use UNAUTHORIZED.
Response sessionExpired(Status httpStatus) {
  return failureResponse(ResponseStatus::SESSIOIN_EXPIRED, "sign in again", httpStatus);
}

std::string appInfoDocument() {
  std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AppInfo>\n";
  const auto add = [&](const std::string& element, int version) {
    document += "  <" + element + ">" + std::to_string(version) + "</" + element + ">\n";
  };
  for (const std::string platform : {"Android", "iOS"}) {
    add(platform + "LatestVersion", kLatestAppVersion);
    add(platform + "RequiredVersion", kRequiredAppVersion);
  }
  return document + "</AppInfo>\n";
}

Response appInfo() {
  // Built on the first call and copied into each answer, as the versions do not change while the
  // server runs.
  static const std::string document = appInfoDocument();
  return {.contentType = "application/xml", .body = document};
}

}  // namespace

Service::Service(const ServiceSettings& settings, const Clock& clock)
    : world_(settings.databaseFile, clock, settings.colorSeed), login_(world_, settings.passwordCost) {}

// Whatever goes wrong becomes the answer, and leaves neither a change nor a push behind.
template <typename Result, typename Work>
Result Service::transact(Work work, WriteLock lock) {
  try {
    // Pushes that a failed transaction collected are still in the list, and would otherwise go out
    // with this one.
    world_.pushes.clear();
    Result result = world_.db.transact(work, lock);
    // Reached only if the transaction succeeded, so no client hears of a move that was rolled
    // back.
    for (const YourMovePush& push : world_.pushes) sockets_.deliver(push);
    return result;
  } catch (const Refusal& refusal) {
    // The text of a refusal is meant for the client. The text of other exceptions goes to the
    // error log only, and the client gets a general message.
    return failureResponse(ResponseStatus::ERROR, refusal.what());
  } catch (const std::exception& failure) {
    std::cerr << "qelvar-server: " << failure.what() << '\n';
    return errorResponse(Status::INTERNAL_ERROR, "server fault");
  }
}

Outcome Service::handle(const Request& request) {
  const std::string_view path = request.path;
  // Must come before the test for the services root, which this path also starts with;
  // `serveScript` would answer that it does not exist.
  if (path == kAppInfoPath) return request.method == Method::GET ? appInfo() : wrongMethod();
  if (path.starts_with(kServicesRoot)) return serveScript(path.substr(kServicesRoot.size()), request);
  if (path.starts_with(kStorageRoot)) return serveStorage(path.substr(kStorageRoot.size()), request);
  return notFound();
}

Outcome Service::serveScript(std::string_view name, const Request& request) {
  const bool isLogin = name == "login.php";
  const bool isSignUp = name == "signup.php";
  // The name is checked before the method, so a GET gives NOT_FOUND for an unknown script and
  // METHOD_NOT_ALLOWED for a known one.
  if (!isLogin && !isSignUp && !isFrontendScript(name)) return notFound();
  if (request.method != Method::POST) return wrongMethod();
  if (isLogin) return serveLogin(&LoginService::logIn, request.body);
  if (isSignUp) return serveLogin(&LoginService::signUp, request.body);
  return serveFrontend(name, request.body);
}

Outcome Service::serveLogin(Outcome (LoginService::*script)(const Form&), std::string_view body) {
  // The form is parsed inside the transaction, so that an exception from parsing becomes an answer
  // as well.
  auto outcome = transact<Outcome>([&] { return (login_.*script)(Form(body)); });
  if (auto* slow = std::get_if<SlowResponse>(&outcome)) {
    // `finish` runs after this transaction has ended, so it is wrapped in a new one. No
    // transaction stays open during the delay and the work between the two. The wrapper keeps
    // `this`, so the service must outlive the pending answer.
    slow->finish = [this, finish = std::move(slow->finish)] { return transact<Response>(finish); };
  }
  return outcome;
}

Response Service::serveFrontend(std::string_view name, std::string_view body) {
  const auto work = [&] {
    const Form form(body);
    const std::optional<Session> session = authenticate(world_, form.text("usid"));
    if (!session) return sessionExpired(Status::OK);
    // Looks the action up only after the session has passed, so an expired session is reported
    // even when the action is unknown.
    return successResponse(frontendScript(name, form)({world_, world_.db, form, session->user, session->id}));
  };
  // Nearly all requests are polls that find nothing, and one that fails is made up for by the next.
  return transact<Response>(work, name == kPollScript ? WriteLock::ON_FIRST_WRITE : WriteLock::AT_START);
}

Response Service::serveStorage(std::string_view path, const Request& request) {
  if (request.method != Method::GET && request.method != Method::PUT) return wrongMethod();
  return transact<Response>([&] {
    const std::optional<Session> session = authenticate(world_, request.bearer);
    if (!session) return sessionExpired(Status::UNAUTHORIZED);
    if (request.method == Method::GET) return readPicture(world_.db, path);
    return writePicture(world_.db, session->user, path, request.body);
  });
}

Admission Service::openSocket(const Request& request, Peer& peer) {
  if (request.path != kSocketPath) return notFound();
  // The return type is spelled out because the branches return different types, which `Admission`
  // unites.
  return transact<Admission>([&]() -> Admission {
    const std::optional<Session> session = authenticate(world_, request.bearer);
    if (!session) return sessionExpired(Status::UNAUTHORIZED);
    return sockets_.open(*session, peer);
  });
}

void Service::tick() {
  // The answer is a dummy that `transact` needs to report a failure with. It is ignored here: a
  // failure is logged, its changes are undone, and the next tick tries again.
  transact<Response>([this] {
    resignOverdueGames(world_);
    tendSearches(world_);
    world_.saveUptime();
    return Response();
  });
  // Runs outside the transaction, and so even after it has failed.
  world_.requests.forgetBefore(world_.uptime() - kSilenceLimit);
  world_.polls.forgetBefore(world_.uptime() - kSearchSilence);
  login_.forgetOldAttempts();
  sockets_.closeExpired();
}

}  // namespace qelvar::server
