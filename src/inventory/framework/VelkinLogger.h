#pragma once
// The inventory framework's log filter: lines at or above the minimum level go to the engine
// log. The minimum starts at LogVerbose, so every line is written.
#include <cstdint>
#include <string_view>

namespace Velkin::General {

enum class LogType : int32_t { LogVerbose = 0, Log = 1, Warning = 2, Error = 3 };

class VelkinLogger {
 public:
  static LogType minimaLog();
  static void minimaLog(LogType level);

  static void LogVerbose(std::string_view message);
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

 private:
  static void Write(LogType level, std::string_view message);
};

}  // namespace Velkin::General
