#pragma once
// The gathering scene with what pick-up tests add: the scene registry, a bag of six slots, a bag
// with room for a given number of units, pick-ups of a kind, and the analytics reports as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/ItemName.h"
#include "locations/InteractionObject.h"
#include "locations/LocationSettings.h"
#include "support/locations/GatheringScene.h"

namespace vorlane::testing {

class PickUpScene : public GatheringScene {
 protected:
  using InventoryManager = Velkin::Pallimor::InventoryManager;

  PickUpScene() {
    engine.Module<engine::Resources>().RegisterSprite("icon_hand", 64, 64);
    registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    Bag(6);
  }

  // The bag becomes one slot with room for `units` single units of the item (0: another item
  // fills it).
  void Room(ItemName item, uint32_t units) {
    InventoryManager::RemoveInventoryCollection(bag);
    Bag(1);
    if (units == 0) {
      Give(item == ItemName::Food_Water ? ItemName::Food_Soda : ItemName::Food_Water, 1);
      return;
    }
    const uint32_t max = db->Item(item)->maxStackSize();
    ASSERT_LT(units, max) << "an empty slot takes a whole stack";
    Give(item, max - units);
  }

  uint32_t Carried(ItemName name) { return InventoryManager::GetItemCount(name, false); }

  // A pick-up of the kind, tagged, registered at its first frame; `before` sets fields before
  // its creation step, as a document does.
  template <class Kind>
  Kind* Make(const std::string& name, ItemName item, const std::function<void(Kind&)>& before = {}) {
    engine::GameObject* object = engine.CreateObject(name);
    object->SetActive(false);
    object->Tag("Resource");
    auto* kind = object->template AddComponent<Kind>();
    kind->pickupItem.SetItem(db->Item(item));
    kind->MaximumInteractionDistance = 1.5f;
    if (before) before(*kind);
    object->SetActive(true);
    return kind;
  }

  // What the player's target search does at the first object of a class.
  static void NewSearch() { InteractionObject::hasChecked() = false; }

  // "<item>|Ok" or "<item>|Inventories is full" per report.
  std::vector<std::string> Reports() const {
    std::vector<std::string> lines;
    for (const auto& [name, check] : analytics->reports)
      lines.push_back(name + (check ? "|Ok" : "|Inventories is full"));
    return lines;
  }
  int FullNotices() const { return static_cast<int>(notices.size()); }

  LocationSettings* registry = nullptr;
};

}  // namespace vorlane::testing
