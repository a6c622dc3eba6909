// What the transport asks of the service behind it. Every call comes on one thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace qelvar::server {

enum class Method { GET, POST, PUT, OTHER };

enum class Status : unsigned {
  OK = 200,
  BAD_REQUEST = 400,
  UNAUTHORIZED = 401,
  FORBIDDEN = 403,
  NOT_FOUND = 404,
  METHOD_NOT_ALLOWED = 405,
  TOO_LARGE = 413,
  UNSUPPORTED_MEDIA_TYPE = 415,
  INTERNAL_ERROR = 500,
};

struct Request {
  Method method = Method::GET;
  std::string_view path;
  std::string_view body;
  std::string_view bearer;
};

struct Response {
  Status status = Status::OK;
  std::string_view contentType = "text/plain; charset=utf-8";
  std::string body;
};

// An answer that needs work too slow for the handler's thread. After `delay`, `work` runs on another thread
// and must not throw; then `finish` runs on the handler's.
struct SlowResponse {
  std::chrono::milliseconds delay{};
  std::function<void()> work;
  std::function<Response()> finish;
};

using Outcome = std::variant<Response, SlowResponse>;

// The far end of a WebSocket. Neither call acts before it has returned.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual void send(std::string message) = 0;
  virtual void close() = 0;
};

// The service's end of a WebSocket. It is destroyed when the socket closes, and before its peer.
class Conversation {
 public:
  virtual ~Conversation() = default;
  virtual void receive(std::string_view message) = 0;
};

using Admission = std::variant<Response, std::unique_ptr<Conversation>>;

class Handler {
 public:
  virtual ~Handler() = default;
  virtual Outcome handle(const Request& request) = 0;
  virtual Admission openSocket(const Request& request, Peer& peer) = 0;

  // Called about once a second.
  virtual void tick() = 0;
};

}  // namespace qelvar::server
