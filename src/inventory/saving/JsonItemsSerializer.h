#pragma once
// Turns a collection or a container into the framework's JSON records and back; items are
// rebuilt from the scene's item database (records with an ID outside it give no item).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/saving/ItemsSerializationModels.h"

namespace Velkin::Pallimor {

class IInventoryItemContainer;
class InventoryItemBase;
class ItemCollectionBase;

class JsonItemsSerializer {
 public:
  std::string SerializeCollection(const ItemCollectionBase& collection) const;
  std::string SerializeContainer(const IInventoryItemContainer& container) const;
  // An empty model when the text does not parse (logged).
  ItemCollectionSerializationModel DeserializeCollection(std::string_view serializedData) const;
  ItemContainerSerializationModel DeserializeContainer(std::string_view serializedData) const;

  static InventoryItemSerializationModel ToModel(const InventoryItemBase* item);
  // A copy of the database item with the record's stats, stack and wear; null when the
  // record is empty or its ID is outside the database.
  static std::shared_ptr<InventoryItemBase> ToItem(const InventoryItemSerializationModel& model);
};

}  // namespace Velkin::Pallimor
