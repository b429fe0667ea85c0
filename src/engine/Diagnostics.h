#pragma once
// The engine's own diagnostic lines (a routine that threw, a bad scene document, a missing
// method). The engine does not know the platform log; the program installs a sink that forwards
// there. Without a sink, lines go to standard error.
#include <functional>
#include <string_view>

#include "engine/LogLevel.h"

namespace engine {

using DiagnosticsSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; an empty function restores the default (standard error).
void SetDiagnosticsSink(DiagnosticsSink sink);
void Report(LogLevel level, std::string_view line);

}  // namespace engine
