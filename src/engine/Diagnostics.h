#pragma once
// The engine's own diagnostic lines (a routine that threw, a bad scene document, a missing
// method). The engine does not know the platform log; the program installs a sink that forwards
// there. Without a sink, lines go to standard error.
//
// Content errors (a file of the game's content that is needed and cannot be read or parsed)
// are reported apart as well: the developer log can be switched off in play, but the program
// must still be able to name the file and the reason to the player.
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/LogLevel.h"

namespace engine {

using DiagnosticsSink = std::function<void(LogLevel, std::string_view)>;
using ContentErrorSink = std::function<void(const std::filesystem::path& file, std::string_view reason)>;

// Replaces the sink; an empty function restores the default (standard error).
void SetDiagnosticsSink(DiagnosticsSink sink);
void Report(LogLevel level, std::string_view line);

// Replaces the content-error sink; an empty function restores the default (an error line
// through Report).
void SetContentErrorSink(ContentErrorSink sink);
// `reason` reads after the file's name: "cannot be read: Permission denied".
void ReportContentError(const std::filesystem::path& file, std::string_view reason);

}  // namespace engine
