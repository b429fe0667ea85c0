#include "engine/Diagnostics.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
DiagnosticsSink& Sink() {
  static DiagnosticsSink sink;
  return sink;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose: return "verbose";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void SetDiagnosticsSink(DiagnosticsSink sink) { Sink() = std::move(sink); }

void Report(LogLevel level, std::string_view line) {
  if (Sink()) {
    Sink()(level, line);
    return;
  }
  std::fprintf(stderr, "[engine %s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
