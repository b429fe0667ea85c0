/*
 * Filters log lines by a shared minimum level and passes the rest to the engine's report. The four
 * public calls differ only in the level they hand to Write, which does the test.
 */
#include "inventory/framework/VelkinLogger.h"

#include "engine/Diagnostics.h"
#include "platform/Services.h"

namespace Velkin::General {
namespace {

struct LoggerState {
  LogType minimum = LogType::LogVerbose;
};

// Hangs off the installed services so that every test starts from the default.
LoggerState& LoggerShared() {
  if (platform::Installed()) return platform::Current().State<LoggerState>();
  // Used while no services are installed; a minimum set then stays in this copy and doesn't carry
  // over to the services' state.
  static LoggerState fallback;
  return fallback;
}

engine::LogLevel ToEngine(LogType level) {
  switch (level) {
    case LogType::LogVerbose: return engine::LogLevel::Verbose;
    case LogType::Log: return engine::LogLevel::Info;
    case LogType::Warning: return engine::LogLevel::Warning;
    case LogType::Error: return engine::LogLevel::Error;
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return engine::LogLevel::Info;
}

}  // namespace

LogType VelkinLogger::minimaLog() { return LoggerShared().minimum; }
void VelkinLogger::minimaLog(LogType level) { LoggerShared().minimum = level; }

void VelkinLogger::LogVerbose(std::string_view message) { Write(LogType::LogVerbose, message); }
void VelkinLogger::Log(std::string_view message) { Write(LogType::Log, message); }
void VelkinLogger::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void VelkinLogger::LogError(std::string_view message) { Write(LogType::Error, message); }

void VelkinLogger::Write(LogType level, std::string_view message) {
  // Compares the enum's numbers, so their order matters: a minimum of Warning (2) drops Log (1)
  // and lets Warning and Error (3) through.
  if (static_cast<int32_t>(level) < static_cast<int32_t>(LoggerShared().minimum)) return;
  engine::Report(ToEngine(level), message);
}

}  // namespace Velkin::General
