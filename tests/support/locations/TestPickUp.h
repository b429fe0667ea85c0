#pragma once
// A pick-up as the lying items of a later issue behave: it offers its item while the inventory
// has room for it, and picking it up puts the item into the inventory and takes it off the
// ground. Scene documents name it "TestPickUp": {"item": 27, "amount": 2, ...}.
#include <cstdint>

#include "engine/GameObject.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/ItemRow.h"
#include "locations/InteractionObject.h"

namespace vorlane::testing {

class TestPickUp : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t) {
    InteractionObject::Describe(t);
    t.Field("item", &TestPickUp::item);
    t.Field("amount", &TestPickUp::amount);
  }
  bool CheckInventory() override {
    auto copy = Copy();
    return copy && Velkin::Pallimor::InventoryManager::CanAddItem(*copy);
  }
  void ApplyIteraction() override {
    auto copy = Copy();
    if (!copy || !Velkin::Pallimor::InventoryManager::AddItem(copy, nullptr)) return;
    canInteract = false;
    gameObject().SetActive(false);
  }

  Tessaro::Inventory::ItemRow item;
  int32_t amount = 1;

 private:
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Copy() const {
    if (!item.item || amount < 1) return nullptr;
    auto copy = item.item->Clone();
    copy->currentStackSize(static_cast<uint32_t>(amount));
    return copy;
  }
};

}  // namespace vorlane::testing

// Its registration is named after its line: no other support header registers on it.
ENGINE_REGISTER_AS(vorlane::testing::TestPickUp, "TestPickUp");
