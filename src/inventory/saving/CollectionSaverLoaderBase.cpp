/*
 * Saves the item collection on the same object as serialized text and restores it from there. Load
 * resizes the collection to the stored records, fills it either with references to items held
 * elsewhere or with newly built items, then sets the equipment links and currency amounts. An
 * object saver takes precedence: its presence alone stops Save, while Load gives way only once
 * that saver's own key exists.
 */
#include "inventory/saving/CollectionSaverLoaderBase.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/saving/BagsSaverLoader.h"
#include "inventory/saving/CharacterSaverLoader.h"
#include "inventory/saving/JsonSaverKeys.h"
#include "inventory/saving/StoredLimits.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::PlayerPrefsCollectionSaverLoader,
                   "Velkin.Pallimor.PlayerPrefsCollectionSaverLoader");
ENGINE_REGISTER_AS(Tessaro::Inventory::BagsSaverLoader, "Tessaro.Inventory.BagsSaverLoader");
ENGINE_REGISTER_AS(Tessaro::Inventory::CharacterSaverLoader, "Tessaro.Inventory.CharacterSaverLoader");

namespace Velkin::Pallimor {

ItemCollectionBase* CollectionSaverLoaderBase::collection() const {
  return gameObject().GetComponent<ItemCollectionBase>();
}

std::string CollectionSaverLoaderBase::saveName() const {
  ItemCollectionBase* c = collection();
  return "Pallimor_Collection_" + LowerWithUnderscores(c == nullptr ? std::string() : c->collectionName);
}

void CollectionSaverLoaderBase::Save() {
  ItemCollectionBase* c = collection();
  if (c == nullptr || HasObjectSaver()) return;
  SaveItems(serializer.SerializeCollection(*c));
  General::VelkinLogger::Log("Saved collection " + c->collectionName);
}

void CollectionSaverLoaderBase::Load() {
  ItemCollectionBase* c = collection();
  if (c == nullptr) return;
  // Without that key there is nothing from the object saver to restore, so this saver's text is
  // still read.
  if (HasObjectSaver() && GP_PlayerPrefs::HasKey("Collection_" + BlanksAsUnderscores(c->collectionName)))
    return;
  const auto text = LoadItems();
  if (!text) return;
  const ItemCollectionSerializationModel model = serializer.DeserializeCollection(*text);
  const size_t records = StoredPlaces(model.items.size(), saveName());
  c->Resize(static_cast<uint32_t>(records), false);
  if (c->useReferences()) {
    // Checking the slot count too keeps the index in range if the collection is smaller than the
    // record count.
    for (uint32_t i = 0; i < records && i < c->collectionSize(); ++i) {
      const auto& record = model.items[i];
      if (record.collectionName.empty() || record.itemID < 0) continue;
      // The source collection must already exist and hold the item; otherwise the slot is passed
      // over, so load sources before the collections that refer to them.
      ItemCollectionBase* from = ItemCollectionBase::FindByName(record.collectionName);
      auto found = from == nullptr ? nullptr : from->Find(static_cast<uint32_t>(record.itemID));
      if (!found) continue;
      (*c)[i]->item(found);
      c->RepaintSlot(i);
    }
  } else {
    for (size_t i = 0; i < records; ++i) {
      const auto& record = model.items[i];
      auto item = JsonItemsSerializer::ToItem(record);
      if (!item) continue;
      ItemCollectionBase* target =
          record.collectionName.empty() ? nullptr : ItemCollectionBase::FindByName(record.collectionName);
      // A record with no collection name, or one that is not found, falls back to this collection.
      if (target == nullptr) target = c;
      target->AddItem(item, nullptr, ItemCollectionBase::kRepaint, ItemCollectionBase::kFireEvents);
    }
  }
  // Has to follow the filling, as it reads the items in the slots. Equipment in a character
  // collection links back to it; in other collections the link is cleared.
  const bool isCharacter = dynamic_cast<CharacterUI*>(c) != nullptr;
  for (const auto& slot : c->items()) {
    if (auto* worn = slot ? dynamic_cast<EquippableInventoryItem*>(slot->item().get()) : nullptr) {
      worn->equippedToCollection = isCharacter ? c : nullptr;
    }
  }
  if (c->currenciesGroup) {
    for (const auto& saved : model.currencies) {
      // Saved ids the group lacks are skipped, and currencies absent from the save keep their
      // present amount.
      if (CurrencyDecorator* d = c->currenciesGroup->Find(saved.currencyID)) d->_amount = saved.amount;
    }
  }
}

}  // namespace Velkin::Pallimor
