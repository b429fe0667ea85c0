#pragma once
// The levels of log lines, shared by the engine's diagnostics and the platform log.
#include <string_view>

namespace engine {

enum class LogLevel { Verbose, Info, Warning, Error };

// "verbose", "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

}  // namespace engine
