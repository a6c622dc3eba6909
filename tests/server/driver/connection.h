// A blocking connection to a server on 127.0.0.1. It is bare enough to send what a proper client would not.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "http/handler.h"

namespace qelvar::server {

struct ConnectionClosed : std::runtime_error {
  ConnectionClosed() : std::runtime_error("the server closed the connection") {}
};

std::string httpText(const Request& request, std::string_view moreHeaders = "");

// Every read throws ConnectionClosed at the end of the stream, and another error after a long silence.
class Connection {
 public:
  explicit Connection(std::uint16_t port);
  Connection(const Connection&) = delete;
  ~Connection();

  int descriptor() const { return socket_; }

  void write(std::string_view bytes) const;
  Response readResponse();
  Response exchange(const Request& request);

  // Whether the connection is now a WebSocket.
  bool upgrade(std::string_view bearer);
  void writeFrame(std::string_view text) const;
  std::string readFrame();

 private:
  void receive();
  std::string take(std::size_t size);

  int socket_;
  std::string received_;
};

}  // namespace qelvar::server
