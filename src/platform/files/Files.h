#pragma once
// The persistent data folder. Every operation takes a name relative to that folder ("a/b.xml");
// a name that is absolute, empty, holds "..", a NUL byte, or leads out through a link, is
// refused with a log line. Failures answer false or nothing, never throw.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;

class Files {
 public:
  static constexpr std::uint64_t kMaxTextBytes = 64ull * 1024 * 1024;

  // Creates the folder when missing.
  Files(const std::filesystem::path& dataFolder, Log& log);

  const std::filesystem::path& DataFolder() const { return root_; }

  // The full path of a name inside the folder; nothing for a name that would leave it.
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // Nothing for a missing file, and nothing with a log line for one that cannot be read (a
  // folder, no permission) or is larger than maxBytes.
  std::optional<std::string> ReadText(std::string_view name, std::uint64_t maxBytes = kMaxTextBytes) const;
  // Writes a temporary file beside the target and renames it over the target, so a reader
  // sees the old text or the new one, never half of it. Creates missing folders.
  bool WriteText(std::string_view name, std::string_view text) const;
  bool Remove(std::string_view name) const;
  // Replaces `to` with `from` (both inside the folder).
  bool Move(std::string_view from, std::string_view to) const;
  // Deletes the regular files directly inside the folder `name`; sub-folders are left alone.
  bool DeleteFilesIn(std::string_view name) const;
  bool CreateFolder(std::string_view name) const;

 private:
  std::filesystem::path root_;
  Log& log_;
};

}  // namespace platform
