#pragma once
// A program a test starts itself (no shell), with its standard output and error read line by
// line, so the test can act at a printed line: wait for it, then kill the program. Every wait is
// bounded; the destructor kills a program still running and reaps it.
//
//   ProgramProcess run({program, "--data-dir", dir});
//   ASSERT_TRUE(run.WaitForLine("vorlane: scene MainMenu"));
//   run.Kill(SIGKILL);
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::testing {

class ProgramProcess {
 public:
  explicit ProgramProcess(const std::vector<std::string>& argv);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Reads until a line holding `text` arrives; false when the program ends or the time runs out
  // first.
  bool WaitForLine(std::string_view text, std::chrono::seconds limit = std::chrono::seconds(60));
  void Kill(int signal);
  // Reads the rest of the output and waits for the end: the exit code, 128 + the signal that
  // ended it, or -1 when it did not end within the limit (it is then killed).
  int Finish(std::chrono::seconds limit = std::chrono::seconds(120));
  // Everything printed so far.
  const std::string& Output() const { return output_; }
  bool Printed(std::string_view line) const;

 private:
  // Reads what arrives within `wait`: the bytes read, 0 for none, -1 at the end of the output.
  long ReadSome(std::chrono::milliseconds wait);

  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  bool reaped_ = false;
  int status_ = -1;
  std::string output_;
  size_t scanned_ = 0;  // where WaitForLine looks next
};

}  // namespace vorlane::testing
