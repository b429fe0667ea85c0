#pragma once
// Whole-file reads of paths the caller already trusts (built-in content, the store's own files).
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
