// A real qelvar-server as a child process, which never outlives its owner.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace qelvar::server {

class ServerProcess {
 public:
  // Returns once the server has printed its first line.
  explicit ServerProcess(const std::filesystem::path& data, const std::string& port = "0");
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess();

  pid_t pid() const { return pid_; }
  std::uint16_t port() const;

  // Both of its streams: the first line, and after `wait` everything.
  const std::string& output() const { return output_; }

  // The exit code, or minus the signal that ended it.
  int wait();
  int stop(int signal);

 private:
  bool readLine();

  pid_t pid_ = 0;
  std::FILE* pipe_ = nullptr;
  std::string output_;
};

}  // namespace qelvar::server
