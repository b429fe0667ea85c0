#pragma once
// What the program prints for the player's eyes ("vorlane: scene MainMenu"), one line at a time.
// Lines also stay here until a script's `expect` has looked at them, so a script can wait for
// a line to appear.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>

namespace app {

class Output {
 public:
  explicit Output(std::FILE* out) : out_(out) {}

  // Prints the line (without its end of line) and keeps it.
  void Line(const std::string& line);

  // Lines printed and not yet passed over, oldest first.
  const std::deque<std::string>& Unread() const { return unread_; }
  // Passes over the oldest `count` lines.
  void MarkRead(std::size_t count);

  // A run that never reads keeps only this many.
  static constexpr std::size_t kKept = 10000;

 private:
  std::FILE* out_;
  std::deque<std::string> unread_;
};

}  // namespace app
