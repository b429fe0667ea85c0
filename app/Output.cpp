/*
 * Prints each line at once and queues it for later reading, dropping the oldest when the queue is
 * over-full.
 */
#include "Output.h"

namespace app {

void Output::Line(const std::string& line) {
  if (out_ != nullptr) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
  }
  unread_.push_back(line);
  if (unread_.size() > kKept) unread_.pop_front();
}

void Output::MarkRead(std::size_t count) {
  while (count-- > 0 && !unread_.empty()) unread_.pop_front();
}

}  // namespace app
