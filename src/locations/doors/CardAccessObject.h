#pragma once
// A door that opens only with a key card: using it toggles the inventory window and the card
// window and tells the card window which card this door needs. It is never repaired; its open
// state is saved like every door's.
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/ItemRow.h"
#include "locations/doors/DoorObject.h"

namespace Velkin::General::UI {
class UIWindow;
}

class CardAccessObject : public DoorObject {
 public:
  static void Describe(engine::TypeDescription& t);

  // The door's own creation, then the two windows by their objects' names.
  void OnCreate() override;
  void ApplyIteraction() override;

  engine::Ref<Velkin::General::UI::UIWindow> CardAccessUI;
  engine::Ref<Velkin::General::UI::UIWindow> InventoryUI;
  // The card this door needs, by its database id.
  Tessaro::Inventory::ItemRow AccessCard;
  Tessaro::Inventory::ItemRow checkItem;
};
