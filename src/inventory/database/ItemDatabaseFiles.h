#pragma once
// The item databases an engine has read, by their path under the content folder
// ("items/ItemDatabase.json"), so that every scene naming one shares a single copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "inventory/database/ItemDatabase.h"

namespace Velkin::Pallimor {

class ItemDatabaseFiles : public engine::EngineModule {
 public:
  explicit ItemDatabaseFiles(engine::Engine& /*engine*/) {}

  // Null (and an error line naming the file and the reason) when the path leaves the content
  // folder, the file is missing or it is no sound database.
  std::shared_ptr<ItemDatabase> Load(std::string_view path);
  // The path a database was read from; empty for one made in code.
  std::string PathOf(const ItemDatabase* database) const;

 private:
  std::map<std::string, std::shared_ptr<ItemDatabase>, std::less<>> loaded_;
};

}  // namespace Velkin::Pallimor
