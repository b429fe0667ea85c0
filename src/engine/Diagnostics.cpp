/*
 * Routes diagnostic lines and content errors to whichever sinks are installed. A content error
 * without its own sink becomes an ordinary error line through Report, which in turn falls back to
 * standard error.
 */
#include "engine/Diagnostics.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {
DiagnosticsSink& Sink() {
  // Built on first use, so a report made during another file's static initialisation finds it
  // ready.
  static DiagnosticsSink sink;
  return sink;
}
ContentErrorSink& ContentSink() {
  static ContentErrorSink sink;
  return sink;
}
}  // namespace

void SetDiagnosticsSink(DiagnosticsSink sink) { Sink() = std::move(sink); }

void Report(LogLevel level, std::string_view line) {
  if (Sink()) {
    Sink()(level, line);
    return;
  }
  const std::string_view name = LogLevelName(level);
  // A string_view need not end in a null character, hence the explicit lengths.
  std::fprintf(stderr, "[engine %.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(line.size()), line.data());
}

void SetContentErrorSink(ContentErrorSink sink) { ContentSink() = std::move(sink); }

void ReportContentError(const std::filesystem::path& file, std::string_view reason) {
  if (ContentSink()) {
    ContentSink()(file, reason);
    return;
  }
  Report(LogLevel::Error, "content file " + file.string() + " " + std::string(reason));
}

}  // namespace engine
