/*
 * Maps each log level to a lowercase word, with "?" for a value outside the enum.
 */
#include "engine/LogLevel.h"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose: return "verbose";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace engine
