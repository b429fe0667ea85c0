#pragma once
// A quick-use slot bound to a key: using it uses the item where it lies, whatever window is open.
#include "crafting/slots/ItemCollectionSlot.h"

namespace Velkin::Pallimor {

class ItemCollectionSlotUIKeyTrigger : public Tessaro::Inventory::ItemCollectionSlot {
 public:
  static void Describe(engine::TypeDescription& t);
  void TriggerUse() override;

  engine::Ref<engine::Text> keyCombinationText;
};

}  // namespace Velkin::Pallimor
