#pragma once
// Whole-file reads of files that may be missing, unreadable, a folder or far too large: the
// bytes, or why they could not be had. The size is checked before anything is read, so a huge
// file costs nothing. Never throws.
//
//   engine::FileRead read = engine::ReadFile(path, engine::kMaxContentFileBytes);
//   if (!read) Report(LogLevel::Error, path.string() + ": " + read.error);
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Cap for the game's own data files (scenes, templates, resources, tables): many times the
// largest one shipped.
inline constexpr std::uint64_t kMaxContentFileBytes = 64ull * 1024 * 1024;

struct FileRead {
  std::optional<std::string> bytes;
  std::string error;     // the reason, such as "Permission denied" or "is a folder"
  bool missing = false;  // nothing of that name exists
  explicit operator bool() const { return bytes.has_value(); }
};

FileRead ReadFile(const std::filesystem::path& file, std::uint64_t maxBytes);

}  // namespace engine
