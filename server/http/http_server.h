// Serves a handler over HTTP/1.1 and WebSocket.
#pragma once

#include <cstdint>

#include "http/handler.h"

namespace qelvar::server {

struct HttpSettings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8424;  // 0 picks a free one.
  std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
};

class HttpServer {
 public:
  // Listens at once, and throws if it cannot. The handler must outlive the server.
  HttpServer(Handler& handler, const HttpSettings& settings);
  ~HttpServer();

  std::uint16_t port() const;
  void stopOnSignals();

  // Serves on the calling thread until `stop`, which any thread may call.
  void run();
  void stop();

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace qelvar::server
