#pragma once
// The scene's holder of the item database. Documents name the database by its file under the
// content folder: {"type": "Velkin.Pallimor.ItemManager", "fields": {"database": "items/ItemDatabase.json"}}.
#include <memory>

#include "engine/TypeRegistry.h"
#include "inventory/database/ItemDatabase.h"
#include "inventory/database/ItemDatabaseField.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::Pallimor {

class ItemManager : public General::ManagerBase<ItemManager> {
 public:
  static void Describe(engine::TypeDescription& t) { t.Field("database", &ItemManager::database); }

  // The scene's database; null, with the error "No ItemDatabase found, can't continue.", when
  // the scene has no manager or the manager has none.
  static const ItemDatabase* Database();

  std::shared_ptr<ItemDatabase> database;
};

}  // namespace Velkin::Pallimor
