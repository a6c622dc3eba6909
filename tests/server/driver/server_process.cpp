/*
 * Starts the server program with both output streams tied to one pipe, and collects what it
 * prints. The constructor reads the first line, from which port takes the number. Reading on to
 * the end of the pipe tells wait that the output is complete, and only then is the child reaped.
 */
#include "server/driver/server_process.h"

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qelvar::server {

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::string& port) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
    throw std::runtime_error("cannot start a process");
  }
  if (pid_ == 0) {
    // The kernel then kills the child even if the test program crashes and no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execl(QELVAR_SERVER_PROGRAM, "qelvar-server", "--port", port.c_str(), "--data", data.c_str(), nullptr);
    // Reached only if execl fails; _exit skips the exit handlers copied from the parent.
    _exit(127);
  }
  // While the parent held this end open, readLine would never see the end of the output.
  close(ends[1]);
  pipe_ = fdopen(ends[0], "r");
  readLine();
}

ServerProcess::~ServerProcess() {
  if (pid_ != 0) stop(SIGKILL);
  std::fclose(pipe_);
}

std::uint16_t ServerProcess::port() const {
  constexpr std::string_view kGreeting = "listening on http://127.0.0.1:";
  if (!output_.starts_with(kGreeting)) throw std::runtime_error("the server did not start: " + output_);
  return static_cast<std::uint16_t>(std::stoi(output_.substr(kGreeting.size())));
}

int ServerProcess::wait() {
  while (readLine()) continue;
  int status = 0;
  // Clearing pid_ keeps the destructor from stopping the child again. Call stop before wait, since
  // kill with 0 signals the whole process group.
  waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ServerProcess::stop(int signal) {
  kill(pid_, signal);
  return wait();
}

bool ServerProcess::readLine() {
  std::array<char, 1024> line{};
  if (!std::fgets(line.data(), line.size(), pipe_)) return false;
  output_ += line.data();
  return true;
}

}  // namespace qelvar::server
