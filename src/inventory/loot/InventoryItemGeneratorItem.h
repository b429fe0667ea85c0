#pragma once
// One row of a loot table: a database item, how likely it is drawn, how big its stack is and
// how much durability it keeps (in percent of its maximum).
#include <cstdint>
#include <memory>

#include "engine/FieldCodec.h"

namespace Velkin::Pallimor {

class InventoryItemBase;

struct InventoryItemGeneratorItem {
  InventoryItemGeneratorItem() = default;
  InventoryItemGeneratorItem(std::shared_ptr<InventoryItemBase> item, float chanceFactor)
      : item(std::move(item)), chanceFactor(chanceFactor) {}

  std::shared_ptr<InventoryItemBase> item;
  float chanceFactor = 1;
  uint32_t minStackSize = 1;
  uint32_t maxStackSize = 2;
  float probabilityWeight = 1;
  float durabilityMinPercent = 0;
  float durabilityMaxPercent = 0;
};

}  // namespace Velkin::Pallimor

namespace engine {

// In documents the item is its database id: {"item": 14, "minStackSize": 1, "maxStackSize": 3,
// "probabilityWeight": 2, "durabilityMinPercent": 50, "durabilityMaxPercent": 100}. The scene's
// item database must be loaded before the document; an id outside it leaves the row empty.
template <>
struct FieldCodec<Velkin::Pallimor::InventoryItemGeneratorItem> {
  static bool Read(const Json& j, Velkin::Pallimor::InventoryItemGeneratorItem& out, ReferenceResolver& r);
  static Json Write(const Velkin::Pallimor::InventoryItemGeneratorItem& row, ReferenceResolver& r);
};

}  // namespace engine
