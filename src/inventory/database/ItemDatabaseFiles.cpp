/*
 * Loads item databases on first request and keeps them by path, so later requests for the same
 * path get the same object.
 */
#include "inventory/database/ItemDatabaseFiles.h"

#include "engine/Diagnostics.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

std::shared_ptr<ItemDatabase> ItemDatabaseFiles::Load(std::string_view path) {
  // A hit skips the path checks and the disk. The key is the path text as given, so two spellings
  // of one file would be two entries.
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  const engine::Resources* resources = engine::Resources::Current();
  if (resources == nullptr || resources->ContentRoot().empty() || !engine::IsSafeRelativePath(path)) {
    General::VelkinLogger::LogError("item database '" + std::string(path) +
                                    "': not a path inside the content folder");
    return nullptr;
  }
  const std::filesystem::path file = resources->ContentRoot() / path;
  ItemDatabaseLoader::Result result = ItemDatabaseLoader::FromFile(file);
  if (!result) {
    General::VelkinLogger::LogError("item database '" + std::string(path) + "': " + result.error);
    // A scene names the file, so the game cannot go on without it.
    engine::ReportContentError(file, "cannot be used: " + result.error);
    return nullptr;
  }
  // Stored after success only, so a path that failed is tried and reported again on the next
  // request.
  loaded_[std::string(path)] = result.database;
  return result.database;
}

std::string ItemDatabaseFiles::PathOf(const ItemDatabase* database) const {
  for (const auto& [path, loaded] : loaded_) {
    // Compares addresses, not contents: a copy of a loaded database has no path.
    if (loaded.get() == database) return path;
  }
  return {};
}

}  // namespace Velkin::Pallimor
