#pragma once
// Keeps every line a log writes, for tests to look at.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace platform::fakes {

class PlatformLogRecorder {
 public:
  Log::Writer Writer() {
    return [this](LogLevel level, std::string_view line) { lines_.emplace_back(level, std::string(line)); };
  }
  const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
  // Whether some line contains the text.
  bool Contains(std::string_view text) const {
    for (const auto& [level, line] : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // How many lines contain the text.
  size_t Count(std::string_view text) const {
    size_t count = 0;
    for (const auto& [level, line] : lines_) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace platform::fakes
