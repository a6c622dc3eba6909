// How a request is turned down.
#pragma once

#include <stdexcept>

namespace qelvar::server {

// Rolls the request's transaction back. Its text goes to the client as the reason.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* reason) {
  if (!condition) throw Refusal(reason);
}

}  // namespace qelvar::server
