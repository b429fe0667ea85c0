#pragma once
// An item lying about in a location: one press of the interaction button, no tool, and the item
// goes into the inventory with experience, then the object goes away. The variants (logs,
// stones, plants, bushes, lootables) change the room test or what a pick-up does.
#include <cstdint>

#include "engine/TypeRegistry.h"
#include "inventory/items/ItemRow.h"
#include "locations/InteractionObject.h"

class PickUpObject : public InteractionObject {
 public:
  static constexpr float kRemoveSeconds = 1;

  static void Describe(engine::TypeDescription& t);

  // Fills the shared interaction icon with "icon_hand" when it is still empty.
  void OnCreate() override;
  // The shared check: the kind's room test runs once per target search, its answer is the
  // class's.
  bool CheckInventory() override;
  void ApplyIteraction() override;

  // The class's cached answer; every kind keeps its own.
  virtual bool& canPickUp();

  int32_t Exp = 10;
  Tessaro::Inventory::ItemRow pickupItem;
  // The player reads the array of the base; kept for the documents that set it.
  ::RequiredInstrument requiredInstrument = ::RequiredInstrument::None;

 protected:
  // Whether the inventory has room for what this object gives.
  virtual bool RoomTest();
  void AddExperience() const;
  // Whether a use goes ahead: the check above.
  virtual bool MayPickUp() { return CheckInventory(); }
  // First thing once the item was added (the stone and log tutorial ends here).
  virtual void PickedUp() {}
  // Last thing of a pick-up (the yucca's seeds).
  virtual void AfterPickUp() {}
};
