/*
 * Takes over the engine's diagnostics sink for as long as the recorder lives and stores what
 * arrives in order.
 */
#pragma once
// Keeps the engine's diagnostic lines of a test, with their levels, instead of printing them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Diagnostics.h"

namespace vorlane::testing {

class DiagnosticsRecorder {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  DiagnosticsRecorder() {
    engine::SetDiagnosticsSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  // Installs an empty sink, not the earlier one, so recorders do not nest.
  ~DiagnosticsRecorder() { engine::SetDiagnosticsSink({}); }
  // The sink holds this object's address, and a copy's destructor would cut the original off.
  DiagnosticsRecorder(const DiagnosticsRecorder&) = delete;
  DiagnosticsRecorder& operator=(const DiagnosticsRecorder&) = delete;

  std::vector<std::string> Errors() const {
    std::vector<std::string> found;
    for (const auto& l : lines)
      if (l.level == engine::LogLevel::Error) found.push_back(l.text);
    return found;
  }

  std::vector<Line> lines;
};

}  // namespace vorlane::testing
