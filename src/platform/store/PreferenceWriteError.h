#pragma once
#include <stdexcept>

namespace platform {

// Raised by a write the preference store refuses; the callers that must not fail catch it.
class PreferenceWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
