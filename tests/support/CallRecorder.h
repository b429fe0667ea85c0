#pragma once
// Notes calls as text lines ("A.OnCreate") so tests can compare whole sequences.
#include <string>
#include <vector>

namespace vorlane::testing {

struct CallRecorder {
  std::vector<std::string> calls;
  void Note(std::string line) { calls.push_back(std::move(line)); }
  void Clear() { calls.clear(); }
  // The recorded lines that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }
};

}  // namespace vorlane::testing
