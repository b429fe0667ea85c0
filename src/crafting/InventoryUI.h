#pragma once
// The player's inventory grid: a collection that joins the inventory (the collections picked-up
// items go to) when it is created and leaves it when removed.
#include <cstdint>

#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor {

class InventoryUI : public ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // The window on this object or above it.
  General::UI::UIWindow* window() const;

  // Into a trade, mechanism or card cell only as much as the cell asks for; else the full merge,
  // the partial merge or a swap.
  bool SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                   bool repaint = true) override;
  bool CanMergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot) const;
  bool MergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint,
                          bool fireEvents);
  // Two single cards trade places.
  bool SwapCardSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint);

  int32_t collectionPriority = 50;
};

}  // namespace Velkin::Pallimor
