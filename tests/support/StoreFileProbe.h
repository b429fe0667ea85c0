#pragma once
// Looks into a preference store file from outside the program that wrote it, as a test checking
// what reached the disk does: SQLite's own integrity check and a stored text value.
#include <filesystem>
#include <optional>
#include <string>

namespace vorlane::testing {

// "ok" for a sound store, else SQLite's report (or why the file could not be opened).
std::string StoreIntegrity(const std::filesystem::path& file);
// The text stored under `key`, if any.
std::optional<std::string> StoredText(const std::filesystem::path& file, const std::string& key);

}  // namespace vorlane::testing
