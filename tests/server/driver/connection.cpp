/*
 * Speaks just enough HTTP/1.1 and WebSocket over one blocking TCP socket to drive a server from a
 * test. Requests and frames are built as text and pushed out by write. Answers pass through
 * received_, which receive fills with whatever has arrived and take empties by exact sizes, so
 * bytes beyond one message wait there for the next read. Frames may be exchanged only after
 * upgrade has returned true.
 */
#include "server/driver/connection.h"

#include <array>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qelvar::server {
namespace {

constexpr timeval kPatience{.tv_sec = 60};
constexpr unsigned kSwitchingProtocols = 101;
// The final-fragment bit 0x80 together with opcode 1, text.
constexpr unsigned char kWholeTextFrame = 0x81;
// The protocol requires a client to mask its frames, so this bit is set in the length byte.
constexpr unsigned char kMasked = 0x80;
constexpr unsigned char kTwoByteLength = 126;

}  // namespace

std::string httpText(const Request& request, std::string_view moreHeaders) {
  // The order must match that of the Method enumerators, which serve as indexes.
  constexpr std::array kMethods{"GET ", "POST ", "PUT ", "DELETE "};
  std::string text = kMethods.at(static_cast<std::size_t>(request.method));
  // Each header in `moreHeaders` must bring its own line end.
  text.append(request.path).append(" HTTP/1.1\r\nHost: localhost\r\n").append(moreHeaders);
  if (!request.bearer.empty()) text.append("Authorization: Bearer ").append(request.bearer).append("\r\n");
  text.append("Content-Length: ").append(std::to_string(request.body.size())).append("\r\n\r\n");
  return text.append(request.body);
}

Connection::Connection(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run for an object whose constructor throws, so the socket is closed
    // here.
    close(socket_);
    throw ConnectionClosed();
  }
}

Connection::~Connection() { close(socket_); }

void Connection::write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // program. A send may also accept only part of the bytes, hence the loop.
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) throw ConnectionClosed();
    bytes.remove_prefix(sent);
  }
}

Response Connection::readResponse() {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length: ";
  while (received_.find(kEndOfHead) == std::string::npos) receive();
  const std::string head = take(received_.find(kEndOfHead) + kEndOfHead.size());
  const std::size_t length = head.find(kLength);
  // From "HTTP/1.1 200 OK" the conversion gets " 200 OK", skips the space and stops after 200. An
  // answer without a length, such as the one to an upgrade, gets an empty body.
  return {.status = static_cast<Status>(std::stoi(head.substr(head.find(' ')))),
          .body = take(length == std::string::npos ? 0 : std::stoul(head.substr(length + kLength.size())))};
}

Response Connection::exchange(const Request& request) {
  write(httpText(request));
  return readResponse();
}

bool Connection::upgrade(std::string_view bearer) {
  write(httpText({.path = "/socket", .bearer = bearer},
                 "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n"));
  return readResponse().status == Status{kSwitchingProtocols};
}

void Connection::writeFrame(std::string_view text) const {
  std::string frame(1, static_cast<char>(kWholeTextFrame));
  frame += static_cast<char>(kMasked | std::min<std::size_t>(text.size(), kTwoByteLength));
  if (text.size() >= kTwoByteLength) {
    // Longer texts put 126 in the length byte and the real size, up to 65535, in the next two,
    // high byte first: 300 becomes 1 and 44.
    frame += {static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
  }
  write(frame.append(4, '\0').append(text));  // A mask of zeros changes nothing.
}

std::string Connection::readFrame() {
  const auto byte = [this] { return static_cast<unsigned char>(take(1)[0]); };
  // A frame of another kind, such as a close frame, counts as the end of the connection.
  if (byte() != kWholeTextFrame) throw ConnectionClosed();
  std::size_t size = byte();
  if (size == kTwoByteLength) {
    // Two statements fix the order of the reads, which operands of a single `|` would not.
    size = byte() << 8;
    size |= byte();
  }
  return take(size);
}

void Connection::receive() {
  std::array<char, 64 * 1024> bytes;
  const ssize_t size = recv(socket_, bytes.data(), bytes.size(), 0);
  // EAGAIN means that kPatience ran out, while a size of 0 is the orderly end of the stream.
  if (size < 0 && errno == EAGAIN) throw std::runtime_error("the server does not answer");
  if (size <= 0) throw ConnectionClosed();
  received_.append(bytes.data(), size);
}

std::string Connection::take(std::size_t size) {
  while (received_.size() < size) receive();
  std::string taken = received_.substr(0, size);
  received_.erase(0, size);
  return taken;
}

}  // namespace qelvar::server
