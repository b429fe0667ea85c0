#pragma once
// The scene's holder of the item database.
#include <memory>

#include "inventory/database/ItemDatabase.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::Pallimor {

class ItemManager : public General::ManagerBase<ItemManager> {
 public:
  // The scene's database; null, with the error "No ItemDatabase found, can't continue.", when
  // the scene has no manager or the manager has none.
  static const ItemDatabase* Database();

  std::shared_ptr<ItemDatabase> database;
};

}  // namespace Velkin::Pallimor
