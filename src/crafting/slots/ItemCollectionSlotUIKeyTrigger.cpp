/*
 * Uses the item in place if its collection permits it, then empties the slot once the stack is
 * used up.
 */
#include "crafting/slots/ItemCollectionSlotUIKeyTrigger.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

void ItemCollectionSlotUIKeyTrigger::Describe(engine::TypeDescription& t) {
  ItemCollectionSlot::Describe(t);
  t.Field("keyCombinationText", &ItemCollectionSlotUIKeyTrigger::keyCombinationText);
}

void ItemCollectionSlotUIKeyTrigger::TriggerUse() {
  const ItemPtr held = item();
  ItemCollectionBase* collection = itemCollection();
  if (!held || collection == nullptr || !collection->canUseFromCollection) return;
  const int32_t used = held->Use();
  // With a result of 0 or more, a stack going from 1 to 0 empties the slot, while one going from 3
  // to 2 stays. The local pointer keeps the item valid for the notice below.
  if (used >= 0 && held->currentStackSize() == 0 && item() == held) item(nullptr);
  if (collection->useReferences()) collection->NotifyReferenceUsed(held, held->ID(), index(), 1);
  Repaint();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemCollectionSlotUIKeyTrigger,
                   "Velkin.Pallimor.ItemCollectionSlotUIKeyTrigger");
