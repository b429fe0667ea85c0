#pragma once
// The system language as a language name ("English", "Russian", ...), read from the locale
// variables LC_ALL, LC_MESSAGES and LANG in that order. "C", "POSIX" or nothing set reads as
// English; a code without a known name reads as "Unknown".
#include <functional>
#include <string>

namespace platform {

using EnvironmentLookup = std::function<const char*(const char* name)>;

std::string SystemLanguageFromEnvironment(const EnvironmentLookup& lookup);
std::string SystemLanguageFromEnvironment();  // the process environment

}  // namespace platform
