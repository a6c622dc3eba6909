// qelvar-server: the accounts, games, friends, clubs, pictures, chat and pushes of Qelvar Chess.
#include <cstdlib>
#include <iostream>
#include <span>

#include <sys/stat.h>

#include "http/http_server.h"
#include "service/service.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = "usage: qelvar-server [--host 127.0.0.1] [--port 8424] [--data DIR]";
constexpr std::string_view kDatabaseName = "qelvar.db";

struct Options {
  HttpSettings http;
  fs::path data;
  bool help = false;
};

// Prefers XDG_DATA_HOME, then HOME, then a folder relative to the working directory. A variable
// that is set but empty counts as unset.
fs::path defaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "qelvar-server";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share/qelvar-server";
  }
  return "qelvar-server-data";
}

Options parseOptions(std::span<char*> arguments) {
  Options options{.data = defaultDataFolder()};
  // Takes names and values in pairs. When an option is repeated, the last value wins.
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0];
    // Ends the parsing at once: whatever follows is not checked, and options already read are
    // dropped.
    if (name == "--help") return {.help = true};
    // A name at the end of the line gets an empty value, which `--host` and `--data` refuse.
    const std::string_view value = arguments.size() > 1 ? arguments[1] : "";
    const auto port = parseInteger<std::uint16_t>(value);
    if (name == "--host" && !value.empty()) {
      options.http.host = value;
    } else if (name == "--port" && port) {
      options.http.port = *port;
    } else if (name == "--data" && !value.empty()) {
      options.data = value;
    } else {
      throw std::runtime_error(std::string(kUsage));
    }
  }
  return options;
}

Service openService(const fs::path& folder, const Clock& clock) {
  try {
    // Has to precede the creation of the folder and the database, since the mask only affects what
    // is created later. Existing files keep their permissions.
    umask(S_IRWXG | S_IRWXO);  // The database holds password hashes and private chat.
    fs::create_directories(folder);
    return Service({.databaseFile = folder / kDatabaseName}, clock);
  } catch (const std::exception& failure) {
    throw std::runtime_error("cannot use " + folder.string() + ": " + failure.what());
  }
}

void serve(const Options& options) {
  // The order of these three matters: each uses the one before it, and destruction in reverse
  // order ends the server before the service that it calls.
  const SystemClock clock;
  Service service = openService(options.data, clock);
  HttpServer server(service, options.http);
  server.stopOnSignals();

  const std::string& host = options.http.host;
  // A colon can only come from an IPv6 address here, and a URL needs brackets around that to tell
  // it from the port.
  const bool isIpv6 = host.find(':') != std::string::npos;
  // The server already listens at this point, so its port is the real one even when 0 was asked
  // for. `endl` flushes the line before `run` blocks.
  std::cout << "listening on http://" << (isIpv6 ? "[" + host + "]" : host) << ':' << server.port() << '/'
            << std::endl;
  server.run();
}

}  // namespace
}  // namespace qelvar::server

int main(int argc, char** argv) {
  using namespace qelvar::server;
  try {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
      std::cout << kUsage << '\n';
    } else {
      serve(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "qelvar-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
