// Beast and Asio are slow to compile, so this is the only file that includes them.
#include "http/http_server.h"

#include <csignal>
#include <deque>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace qelvar::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using Message = http::request<http::string_body>;

// A longer body makes the read fail with `body_limit`, which `refuse` answers with TOO_LARGE.
constexpr std::size_t kMaxBody = 1024 * 1024;
constexpr std::size_t kMaxSocketMessage = 4096;
constexpr std::size_t kMaxSocketBacklog = 4 * 1024 * 1024;
constexpr std::size_t kSlowWorkers = 2;
constexpr auto kTickPeriod = 1s;
constexpr auto kAcceptRetry = 100ms;
constexpr auto kLinger = 2s;

// Stores the outcome of the awaited operation in `error`, so that a failure is a value to test
// instead of an exception that ends the coroutine.
auto into(error_code& error) { return asio::redirect_error(use_awaitable, error); }

awaitable<void> sleepFor(std::chrono::milliseconds time) {
  asio::steady_timer timer(co_await asio::this_coro::executor, time);
  co_await timer.async_wait(use_awaitable);
}

Method methodOf(http::verb verb) {
  switch (verb) {
    case http::verb::get: return Method::GET;
    case http::verb::post: return Method::POST;
    case http::verb::put: return Method::PUT;
    default: return Method::OTHER;
  }
}

// Cuts the query off the target: "/socket?x=1" gives "/socket", and without a '?' `find` returns
// npos, so `substr` keeps it whole.
Request requestOf(const Message& message) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string_view target = message.target();
  const std::string_view authorization = message[http::field::authorization];
  // The scheme is compared without regard to case, so "bearer abc" yields "abc". A missing header
  // reads as an empty view, which does not match and leaves the bearer empty.
  const bool isBearer = beast::iequals(authorization.substr(0, kScheme.size()), kScheme);
  return {.method = methodOf(message.method()),
          .path = target.substr(0, target.find('?')),
          .body = message.body(),
          .bearer = isBearer ? authorization.substr(kScheme.size()) : std::string_view()};
}

awaitable<void> respond(beast::tcp_stream& stream, Response response, bool keepAlive) {
  http::response<http::string_body> message;
  message.result(static_cast<unsigned>(response.status));
  message.set(http::field::content_type, response.contentType);
  message.set(http::field::cache_control, "no-store");
  if (response.status == Status::UNAUTHORIZED) message.set(http::field::www_authenticate, "Bearer");
  message.keep_alive(keepAlive);
  message.body() = std::move(response.body);
  // Derives the Content-Length from the body, so it has to come after the body is set.
  message.prepare_payload();
  co_await http::async_write(stream, message, use_awaitable);
}

// Closing with input unread resets the connection, and the client would never see its answer.
awaitable<void> respondAndClose(beast::tcp_stream& stream, Response response) {
  // One deadline covers both the write and the draining below, so a client that keeps sending
  // cannot hold the connection for longer than this.
  stream.expires_after(kLinger);
  co_await respond(stream, std::move(response), false);
  error_code error;
  // Closes only the sending side, which tells the client that the answer is complete while its
  // remaining input can still be read.
  stream.socket().shutdown(tcp::socket::shutdown_send, error);
  std::vector<char> unread(16 * 1024);
  // Throws the input away until the client closes its side or the deadline passes; both arrive as
  // an error and end the loop.
  while (!error) {
    co_await stream.async_read_some(asio::buffer(unread), into(error));
  }
}

// Tells input that deserves an answer from a connection that merely ended. All of Beast's HTTP
// errors share one category, so any one of them serves for the comparison. `body_limit` counts as
// malformed, while a timeout, a reset or an end of stream does not.
bool isMalformedHttp(error_code error) {
  return error.category() == make_error_code(http::error::bad_target).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

// Lives as long as someone holds a shared pointer to it: the connection's coroutine while it
// reads, and `flush` while it writes. It must therefore be created through `make_shared`, or
// `shared_from_this` in `send` would throw.
class WebSocket final : public Peer, public std::enable_shared_from_this<WebSocket> {
 public:
  explicit WebSocket(beast::tcp_stream stream) : socket_(std::move(stream)) {}

  awaitable<void> serve(Handler& handler, const Message& upgrade, std::chrono::milliseconds stallTimeout) {
    // The handler decides before the WebSocket handshake, so that a refusal can still go out as an
    // ordinary HTTP answer.
    Admission admission = handler.openSocket(requestOf(upgrade), *this);
    if (auto* refusal = std::get_if<Response>(&admission)) {
      co_return co_await respondAndClose(socket_.next_layer(), std::move(*refusal));
    }
    // The stream still carries the deadline for reading the request, which would cut off a healthy
    // socket. The WebSocket's own timeouts replace it.
    socket_.next_layer().expires_never();
    // Beast pings after half the idle timeout without traffic. With a stall timeout of 30 s, a
    // silent client is pinged after 30 s and dropped after 60 s.
    socket_.set_option(websocket::stream_base::timeout{
        .handshake_timeout = stallTimeout, .idle_timeout = 2 * stallTimeout, .keep_alive_pings = true});
    socket_.read_message_max(kMaxSocketMessage);
    co_await socket_.async_accept(upgrade, use_awaitable);

    Conversation& conversation = *std::get<std::unique_ptr<Conversation>>(admission);
    // Has no exit of its own: a closed or failed socket makes the read throw, which unwinds this
    // coroutine and destroys the conversation before the socket it talks to.
    for (beast::flat_buffer buffer;; buffer.clear()) {
      co_await socket_.async_read(buffer, use_awaitable);
      conversation.receive({static_cast<const char*>(buffer.data().data()), buffer.size()});
    }
  }

  void send(std::string message) override {
    // Tested before the new message is counted, so the backlog may pass the limit by one message;
    // the next call then closes the connection.
    if (backlog_ > kMaxSocketBacklog) return close();
    backlog_ += message.size();
    outgoing_.push_back(std::move(message));
    // A stream allows one write at a time. A length of 1 means that the queue was empty and no
    // `flush` is running; otherwise the running one reaches the new message by itself.
    if (outgoing_.size() == 1) co_spawn(socket_.get_executor(), flush(shared_from_this()), asio::detached);
  }

  // Drops the connection without a closing handshake. A pending read or write then fails and ends
  // its coroutine.
  void close() override { socket_.next_layer().close(); }

 private:
  static awaitable<void> flush(std::shared_ptr<WebSocket> self) {
    // A message stays at the front while it is being written, both to keep its bytes alive and to
    // show `send` that a write is under way. After a failed write it remains there, so no new
    // `flush` starts on the broken stream.
    for (auto& outgoing = self->outgoing_; !outgoing.empty(); outgoing.pop_front()) {
      co_await self->socket_.async_write(asio::buffer(outgoing.front()), use_awaitable);
      self->backlog_ -= outgoing.front().size();
    }
  }

  websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> socket_;
  std::deque<std::string> outgoing_;
  std::size_t backlog_ = 0;
};

}  // namespace

// Runs the connections, the ticks and the handler as coroutines on the one thread that calls
// `run`, so these need no locks among themselves. Only the `work` of a slow response leaves that
// thread.
class HttpServer::Loop {
 public:
  // Takes the first address that the host resolves to. The acceptor opens, binds and listens while
  // it is constructed, so a failure throws from here.
  Loop(Handler& handler, const HttpSettings& settings)
      : handler_(handler),
        stallTimeout_(settings.stallTimeout),
        acceptor_(io_, *tcp::resolver(io_).resolve(settings.host, std::to_string(settings.port)).begin()) {}

  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

  void stopOnSignals() {
    signals_.add(SIGINT);
    signals_.add(SIGTERM);
    signals_.async_wait([this](error_code, int) { stop(); });
  }

  void run() {
    co_spawn(io_, accept(), asio::detached);
    co_spawn(io_, tick(), asio::detached);
    io_.run();
  }

  // Makes `run` return without waiting for open connections; their coroutines stay suspended until
  // the loop is destroyed.
  void stop() { io_.stop(); }

 private:
  awaitable<void> tick() {
    for (;;) {
      // The pause starts after the previous tick has finished, so ticks never overlap, and a long
      // one delays the next.
      co_await sleepFor(kTickPeriod);
      handler_.tick();
    }
  }

  awaitable<void> accept() {
    for (error_code error;;) {
      tcp::socket socket = co_await acceptor_.async_accept(into(error));
      if (error) {
        co_await sleepFor(kAcceptRetry);  // Most likely out of descriptors, until some connection ends.
        continue;
      }
      socket.set_option(tcp::no_delay(true), error);
      co_spawn(io_, serve(beast::tcp_stream(std::move(socket))), asio::detached);
    }
  }

  // A failed write throws, which ends this connection and nothing else.
  awaitable<void> serve(beast::tcp_stream stream) {
    // Outlives the single request, because a read may already take in the start of the next one.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
      // A parser reads one message only, hence a new one for each request.
      http::request_parser<http::string_body> parser;
      parser.body_limit(kMaxBody);
      // Also bounds the wait for a next request on a connection that is kept alive.
      stream.expires_after(stallTimeout_);
      error_code error;
      co_await http::async_read(stream, buffer, parser, into(error));
      if (error) {
        co_return co_await refuse(stream, error);
      }

      const Message& message = parser.get();
      if (websocket::is_upgrade(message)) {
        const auto socket = std::make_shared<WebSocket>(std::move(stream));
        co_return co_await socket->serve(handler_, message, stallTimeout_);
      }
      Outcome outcome = handler_.handle(requestOf(message));
      if (auto* slow = std::get_if<SlowResponse>(&outcome)) {
        outcome = co_await complete(std::move(*slow));
      }

      // Every answer has a body, which the client of a HEAD request would take for the next answer.
      keepAlive = message.keep_alive() && message.method() != http::verb::head;
      // Starts the time afresh, since the handler or a slow response may have used up the deadline
      // set for reading.
      stream.expires_after(stallTimeout_);
      co_await respond(stream, std::get<Response>(std::move(outcome)), keepAlive);
    }
  }

  static awaitable<void> refuse(beast::tcp_stream& stream, error_code error) {
    if (!isMalformedHttp(error)) co_return;
    Response response{.status = error == http::error::body_limit ? Status::TOO_LARGE : Status::BAD_REQUEST,
                      .body = error.message()};
    co_await respondAndClose(stream, std::move(response));
  }

  // Waits, works, then finishes. Neither the delay nor the work blocks the loop's thread, and
  // `finish` runs on that thread again, where it may touch the handler's state.
  awaitable<Response> complete(SlowResponse slow) {
    co_await sleepFor(slow.delay);
    const auto onWorker = [&](auto resume) {
      // Capturing `slow` by reference works because this coroutine, which owns it, stays suspended
      // until `resume` runs.
      asio::post(workers_, [&slow, resume = std::move(resume)]() mutable {
        slow.work();
        // Posts to the executor that belongs to the coroutine, which takes it from the worker back
        // to the loop's thread.
        asio::post(std::move(resume));
      });
    };
    co_await asio::async_initiate<decltype(use_awaitable), void()>(onWorker, use_awaitable);
    co_return slow.finish();
  }

  Handler& handler_;
  std::chrono::milliseconds stallTimeout_;
  // Comes before the acceptor and the signal set, which are constructed from it.
  asio::io_context io_{1};
  tcp::acceptor acceptor_;
  asio::signal_set signals_{io_};
  asio::thread_pool workers_{kSlowWorkers};  // Last, so that it ends while the connections still exist.
};

HttpServer::HttpServer(Handler& handler, const HttpSettings& settings) {
  try {
    loop_ = std::make_unique<Loop>(handler, settings);
  } catch (const boost::system::system_error& failure) {
    throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port) +
                             ": " + failure.code().message());
  }
}

// Defined here because destroying the `unique_ptr` needs the complete `Loop`.
HttpServer::~HttpServer() = default;
std::uint16_t HttpServer::port() const { return loop_->port(); }
void HttpServer::stopOnSignals() { loop_->stopOnSignals(); }
void HttpServer::run() { loop_->run(); }
void HttpServer::stop() { loop_->stop(); }

}  // namespace qelvar::server
