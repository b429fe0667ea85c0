/*
 * Translates between live items and their stored records. Saving goes from slots or places through
 * ToModel into a model and then to text; loading parses the text into a model, whose records the
 * caller passes to ToItem. List position stands for the slot, so empty slots are written as empty
 * records and not dropped. ToItem needs an ItemManager with a database and gives null without one.
 */
#include "inventory/saving/JsonItemsSerializer.h"

#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/JsonSerializer.h"
#include "inventory/saving/StoredLimits.h"

namespace Velkin::Pallimor {

InventoryItemSerializationModel JsonItemsSerializer::ToModel(const InventoryItemBase* item) {
  InventoryItemSerializationModel m;
  if (item == nullptr) return m;
  m.itemID = static_cast<int32_t>(item->ID());
  m.amount = item->currentStackSize();
  m.durability = item->durability();
  for (const auto& s : item->stats()) {
    // A stat whose definition is missing is stored with ID 0, while its value and effect are kept.
    m.stats.push_back(
        {s.stat() ? s.stat()->ID : 0, s.value, static_cast<int32_t>(s.actionEffect), s.isFactor});
  }
  if (ItemCollectionBase* holder = item->collection()) m.collectionName = holder->collectionName;
  return m;
}

std::shared_ptr<InventoryItemBase> JsonItemsSerializer::ToItem(const InventoryItemSerializationModel& model) {
  ItemManager* manager = ItemManager::instance();
  // The sign is tested before the cast below: -1, the empty record, would otherwise become the
  // index 4294967295.
  if (model.itemID < 0 || manager == nullptr || !manager->database) return nullptr;
  const ItemDatabase& db = *manager->database;
  const auto& source = db.Item(static_cast<uint32_t>(model.itemID));
  if (!source) return nullptr;
  // The database entry is shared, so stack, wear and stats are set on a clone.
  auto item = source->Clone();
  // A record without stats keeps those cloned from the database; one with stats replaces them
  // entirely.
  if (!model.stats.empty()) {
    item->_stats.clear();
    for (const auto& s : model.stats) {
      StatDecorator d;
      // The definition is looked up by ID. A stat with no match is still added with its value,
      // only without a definition from the database.
      for (const auto& def : db.statDefinitions) {
        if (def && def->ID == s.statID) d._stat = def;
      }
      d.value = s.value;
      d.isFactor = s.isFactor;
      d.actionEffect = static_cast<ActionEffect>(s.actionEffect);
      item->_stats.push_back(std::move(d));
    }
  }
  item->currentStackSize(StoredStack(*item, model.amount, "a saved record"));
  item->durability(model.durability);
  return item;
}

std::string JsonItemsSerializer::SerializeCollection(const ItemCollectionBase& collection) const {
  ItemCollectionSerializationModel m;
  for (const auto& slot : collection.items()) m.items.push_back(ToModel(slot ? slot->item().get() : nullptr));
  if (collection.currenciesGroup) {
    for (const auto& d : collection.currenciesGroup->decorators) {
      // Decorators without a currency have no ID to store and are left out.
      if (d->currency) m.currencies.push_back({d->currency->ID, d->amount()});
    }
  }
  return General::JsonSerializer::Serialize(m, "ItemCollectionSerializationModel");
}

std::string JsonItemsSerializer::SerializeContainer(const IInventoryItemContainer& container) const {
  ItemContainerSerializationModel m;
  for (const auto& item : container.items()) m.items.push_back(ToModel(item.get()));
  return General::JsonSerializer::Serialize(m, "ItemContainerSerializationModel");
}

ItemCollectionSerializationModel JsonItemsSerializer::DeserializeCollection(
    std::string_view serializedData) const {
  ItemCollectionSerializationModel m;
  // The result is not checked: on failure the model stays as built, with empty lists.
  General::JsonSerializer::DeserializeTo(m, serializedData, "ItemCollectionSerializationModel");
  return m;
}

ItemContainerSerializationModel JsonItemsSerializer::DeserializeContainer(
    std::string_view serializedData) const {
  ItemContainerSerializationModel m;
  General::JsonSerializer::DeserializeTo(m, serializedData, "ItemContainerSerializationModel");
  return m;
}

}  // namespace Velkin::Pallimor
