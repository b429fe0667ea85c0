/*
 * Looks items up by index and turns an item's template into one shared object, built on first
 * request and kept by index for later calls.
 */
#include "starterkit/character/inventory/ItemManager.h"

#include "engine/Engine.h"
#include "engine/Templates.h"

ENGINE_REGISTER(ItemManager);

void ItemManager::Describe(engine::TypeDescription& t) { t.Field("Items", &ItemManager::Items); }

const ItemCollector* ItemManager::Item(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= Items.size()) return nullptr;
  return &Items[static_cast<size_t>(index)];
}

engine::GameObject* ItemManager::Prototype(int32_t index) {
  const ItemCollector* item = Item(index);
  if (item == nullptr || item->ItemPrefab.empty()) return nullptr;
  // An entry counts only while its reference still resolves; otherwise the object is made again
  // and the entry replaced.
  if (auto it = prototypes_.find(index); it != prototypes_.end() && it->second) return it->second.Get();
  if (!holder_) {
    holder_ = engine().CreateObject("ItemPrototypes", &gameObject());
    holder_->SetActive(false);
  }
  engine::GameObject* made = engine().Templates().Instantiate(item->ItemPrefab, holder_.Get());
  prototypes_[index] = made;
  return made;
}
