// Everything that the server does, without the sockets: routes a request and runs it as one transaction.
#pragma once

#include "accounts/login_service.h"
#include "cloud/sockets.h"
#include "core/world.h"
#include "http/handler.h"

namespace qelvar::server {

struct ServiceSettings {
  std::filesystem::path databaseFile;
  PasswordCost passwordCost;
  // Drawn anew for each settings object that does not name a seed; a fixed one makes the seed
  // repeatable.
  std::uint32_t colorSeed = std::random_device()();
};

// Calls must not overlap: `transact` keeps the pushes of the running transaction in `world_`,
// without a lock.
class Service final : public Handler {
 public:
  Service(const ServiceSettings& settings, const Clock& clock);

  Outcome handle(const Request& request) override;
  Admission openSocket(const Request& request, Peer& peer) override;
  void tick() override;

 private:
  // `Result` must be constructible from a `Response`, since that is how failures are returned.
  template <typename Result, typename Work>
  Result transact(Work work, WriteLock lock = WriteLock::AT_START);

  Outcome serveScript(std::string_view name, const Request& request);
  Outcome serveLogin(Outcome (LoginService::*script)(const Form&), std::string_view body);
  Response serveFrontend(std::string_view name, std::string_view body);
  Response serveStorage(std::string_view path, const Request& request);

  // Declared first because the other two are constructed with it and must be destroyed before it.
  World world_;
  LoginService login_;
  Sockets sockets_{world_};
};

}  // namespace qelvar::server
