/*
 * Runs an X server as a child process for the lifetime of one object. The constructor forks, the
 * child turns into Xvfb, and the parent learns the display number through a pipe whose write end
 * the child inherits. The pid is kept even when no number arrives, so the destructor ends and
 * reaps that child too.
 */
#include "frontend/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace vorlane::testing {

XvfbServer::XvfbServer(int width, int height) {
  int ends[2];
  if (::pipe(ends) != 0) {
    failure_ = "no pipe";
    return;
  }
  const std::string fd = std::to_string(ends[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ends[0]);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
    }
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                  screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay unchanged until execvp.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp("Xvfb", argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  if (pid_ < 0) {
    ::close(ends[0]);
    failure_ = "cannot fork";
    return;
  }
  // Xvfb writes its display number and a line end once it takes connections.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{ends[0], POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    char c = 0;
    // The parent has closed its own write end, so a child that exits early, for example with 127,
    // ends the read here and leaves display_ empty.
    if (::read(ends[0], &c, 1) != 1) break;
    if (c == '\n') {
      display_ = ":" + number;
      break;
    }
    number += c;
  }
  ::close(ends[0]);
  if (display_.empty()) failure_ = "Xvfb gave no display number";
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // 50 checks, 100 ms apart, allow about five seconds for a normal exit before SIGKILL.
  for (int i = 0; i < 50; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
    ::usleep(100000);
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
}

}  // namespace vorlane::testing
