/*
 * Readies the player's stats and collection references when the component is created. OnCreate
 * first makes sure of a stats provider and prepared stats, then lets FindUIElements replace
 * references by name, and last hands the player to its character collection. That order gives the
 * collection a player whose stats step is done, and makes sure the collection told is the final
 * one.
 */
#include "inventory/framework/InventoryPlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/CharacterEquipmentHandler.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/stats/StatsProvider.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryPlayer, "Velkin.Pallimor.InventoryPlayer");

namespace Velkin::Pallimor {

// The stats are not among these fields; OnCreate fills them instead.
void InventoryPlayer::Describe(engine::TypeDescription& t) {
  t.Field("_equipmentBinders", &InventoryPlayer::_equipmentBinders);
  t.Field("_equipmentHandler", &InventoryPlayer::_equipmentHandler);
  t.Field("_characterUI", &InventoryPlayer::_characterUI);
  t.Field("_inventoryCollections", &InventoryPlayer::_inventoryCollections);
  t.Field("_skillbarCollection", &InventoryPlayer::_skillbarCollection);
  t.Field("dynamicallyFindUIElements", &InventoryPlayer::dynamicallyFindUIElements);
  t.Field("characterCollectionName", &InventoryPlayer::characterCollectionName);
  t.Field("inventoryCollectionNames", &InventoryPlayer::inventoryCollectionNames);
  t.Field("skillbarCollectionName", &InventoryPlayer::skillbarCollectionName);
}

void InventoryPlayer::OnCreate() {
  // Stats someone prepared already (a player made in code) are kept as they are.
  if (stats.dataProviders.empty()) {
    // Without a manager or its database the player is still created: the lack is only logged, and
    // the steps below go on.
    ItemManager* items = ItemManager::instance();
    if (items != nullptr && items->database) {
      stats.dataProviders.push_back(std::make_shared<StatsProvider>(items->database));
    } else {
      General::VelkinLogger::LogVerbose("InventoryPlayer: no item database, so no stats");
    }
  }
  // An empty range means nothing has been prepared yet; stats that already have entries are not
  // prepared a second time.
  if (stats.begin() == stats.end()) stats.Prepare();
  if (dynamicallyFindUIElements) FindUIElements();
  if (_characterUI) _characterUI->character(this);
}

void InventoryPlayer::FindUIElements() {
  if (!characterCollectionName.empty()) {
    // The cast gives null both for an unknown name and for a collection of another kind, so either
    // case keeps the reference already set.
    if (auto* found = dynamic_cast<CharacterUI*>(ItemCollectionBase::FindByName(characterCollectionName))) {
      _characterUI = found;
    }
  }
  std::vector<engine::Ref<ItemCollectionBase>> inventories;
  for (const std::string& name : inventoryCollectionNames) {
    if (ItemCollectionBase* found = ItemCollectionBase::FindByName(name)) inventories.emplace_back(found);
  }
  // The list is replaced as a whole once one name is found: two hits out of three names leave two
  // entries, in name order.
  if (!inventories.empty()) _inventoryCollections = std::move(inventories);
  if (!skillbarCollectionName.empty()) {
    if (ItemCollectionBase* found = ItemCollectionBase::FindByName(skillbarCollectionName)) {
      _skillbarCollection = found;
    }
  }
}

CharacterEquipmentHandler* InventoryPlayer::equipmentHandler() {
  // Looked up again on each call while the reference is empty, so the result can be null and a
  // handler added later is still found.
  if (!_equipmentHandler) _equipmentHandler = gameObject().GetComponent<CharacterEquipmentHandler>();
  return _equipmentHandler.Get();
}

}  // namespace Velkin::Pallimor
