#pragma once
// A cell of the trade and mechanism windows: it shows what it holds out of what it asks for
// ("3/5", "0/5") and keeps its second picture, the asked item's, in view.
#include <string>

#include "crafting/slots/ItemCollectionSlot.h"

namespace Tessaro::Inventory {

class ItemCollectionSlotTrader : public ItemCollectionSlot {
 public:
  static void Describe(engine::TypeDescription& t);
  void Repaint() override;

  engine::Ref<engine::Image> iconInfo;
  // The amount the cell asks for, written by its window.
  std::string amountInfo = "0";
};

}  // namespace Tessaro::Inventory
