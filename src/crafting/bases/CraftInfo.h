#pragma once
// One order of a craft queue: what is crafted how often, where inputs come from and rewards go.
#include <cstdint>
#include <memory>

#include "crafting/bases/CraftingValidatorRef.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/framework/InventoryPlayer.h"

namespace engine {
class AudioSource;
}

namespace Velkin::Pallimor {

struct CraftInfo {
  engine::RoutineHandle activeCraft;  // the running timed step
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<CraftingBlueprint> blueprint;
  std::shared_ptr<CraftingCategory> category;
  int32_t craftAmount = 0;  // crafts still to do
  bool removedCraftItems = false;
  engine::Ref<ItemCollectionBase> storeItemsInCollection;     // none: the player's inventory
  engine::Ref<ItemCollectionBase> removeItemsFromCollection;  // none: the player's inventory
  CraftingValidatorRef validator;
  engine::Ref<InventoryPlayer> player;  // who ordered it, asked again at the end of each craft
};

using CraftInfoPtr = std::shared_ptr<CraftInfo>;

}  // namespace Velkin::Pallimor
