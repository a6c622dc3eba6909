// What the services that a device may lack have in common.
#pragma once

namespace qelvar {

class Service {
 public:
  virtual ~Service() = default;

  // Called once at start-up. May throw a std::exception, which leaves the service unsupported.
  virtual void initialise() {}
  virtual bool isSupported() const = 0;
};

enum class Authorisation { NOT_DETERMINED, SHOULD_EXPLAIN, AUTHORISED, DENIED, RESTRICTED, UNKNOWN };

}  // namespace qelvar
