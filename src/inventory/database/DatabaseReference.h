#pragma once
// Scene documents name database entries by id (items) or by name (stats); the scene's item
// database must be loaded before the document is read.
#include <memory>
#include <string>

#include "engine/Json.h"

namespace Velkin::Pallimor {

class InventoryItemBase;
class StatDefinition;
struct CraftingCategory;
struct CurrencyDefinition;
struct EquipmentType;

class DatabaseReference {
 public:
  // The entry with the id `j` holds; null (with a warning) when the database lacks it.
  static std::shared_ptr<InventoryItemBase> Item(const engine::Json& j);
  // The stat definition with the name `j` holds; null (with a warning) when none.
  static std::shared_ptr<StatDefinition> Stat(const engine::Json& j);
  // The currency with the id `j` holds, or with that single name; null (with a warning) when none.
  static std::shared_ptr<CurrencyDefinition> Currency(const engine::Json& j);
  // The equipment type with the name `j` holds; null (with a warning) when none.
  static std::shared_ptr<EquipmentType> Equipment(const engine::Json& j);
  // The crafting category with the ID `j` holds (or that name); null (with a warning) when none.
  static std::shared_ptr<CraftingCategory> Category(const engine::Json& j);
};

}  // namespace Velkin::Pallimor
