// The item database document (content/items/ItemDatabase.json).
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "inventory/database/ItemDatabaseLoader.h"

namespace fuzz {

void ItemDatabase(std::string_view bytes) {
  FuzzServices services;
  auto result = Velkin::Pallimor::ItemDatabaseLoader::FromJson(bytes);
  // A database with an error text beside it passes too; only a null one without a reason fails.
  Check(result.database != nullptr || !result.error.empty(), "a refused item database gives no reason");
}

}  // namespace fuzz
