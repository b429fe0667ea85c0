/*
 * Runs a program with stdout and stderr joined in one pipe and gathers what it prints. ReadSome
 * alone reads the pipe, and WaitForLine and Finish call it between their own checks. reaped_ marks
 * that waitpid has collected the child, after which its pid may be reused and must not be
 * signalled.
 */
#include "support/ProgramProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vorlane::testing {

ProgramProcess::ProgramProcess(const std::vector<std::string>& argv) {
  int pipe_ends[2];
  if (argv.empty() || ::pipe2(pipe_ends, O_CLOEXEC) != 0) return;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  // With the parent's write end closed, reading reports the end once no process holds the pipe
  // open for writing.
  out_ = pipe_ends[0];
  if (pid_ < 0) {
    ::close(out_);
    out_ = -1;
  }
}

ProgramProcess::~ProgramProcess() {
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
}

// Returns the bytes read, 0 when nothing came in time, -1 once the pipe has ended.
long ProgramProcess::ReadSome(std::chrono::milliseconds wait) {
  if (out_ < 0 || ended_) return -1;
  pollfd ready{out_, POLLIN, 0};
  if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return 0;
  char buffer[4096];
  const ssize_t got = ::read(out_, buffer, sizeof buffer);
  if (got <= 0) {
    ended_ = true;
    return -1;
  }
  output_.append(buffer, static_cast<size_t>(got));
  return got;
}

bool ProgramProcess::WaitForLine(std::string_view text, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (true) {
    // Only whole lines count.
    const size_t end = output_.rfind('\n');
    if (end != std::string::npos && end >= scanned_) {
      const size_t found = output_.find(text, scanned_);
      if (found != std::string::npos && found < end) {
        // Continues after the matched line, so one line satisfies one call. With "ready", a
        // newline and "port" in output_, "ready" matches and scanned_ becomes 6; "port" must wait
        // for its own newline.
        scanned_ = output_.find('\n', found) + 1;
        return true;
      }
    }
    if (std::chrono::steady_clock::now() >= until || ReadSome(std::chrono::milliseconds(50)) < 0)
      return false;
  }
}

void ProgramProcess::Kill(int signal) {
  if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
}

int ProgramProcess::Finish(std::chrono::seconds limit) {
  if (pid_ <= 0) return -1;
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!reaped_) {
    int raw = 0;
    if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
      reaped_ = true;
      // Death by signal maps as in a shell: SIGKILL (9) gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      break;
    }
    if (std::chrono::steady_clock::now() >= until) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      reaped_ = true;
      return -1;
    }
    // Reading here keeps a full pipe from blocking the program; the sleep avoids a busy loop once
    // the pipe has ended.
    if (ReadSome(std::chrono::milliseconds(50)) < 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Collects what was still in the pipe at exit.
  while (ReadSome(std::chrono::milliseconds(0)) > 0) {
  }
  return status_;
}

bool ProgramProcess::Printed(std::string_view line) const {
  const std::string whole = std::string(line) + "\n";
  return output_.find(whole) != std::string::npos;
}

}  // namespace vorlane::testing
