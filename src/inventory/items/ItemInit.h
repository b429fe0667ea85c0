#pragma once
// A preset entry of a container placed in a scene: an item, an amount and its wear.
#include <cstdint>
#include <memory>

#include "engine/FieldCodec.h"

namespace Velkin::Pallimor {

class InventoryItemBase;

struct ItemInit {
  std::shared_ptr<InventoryItemBase> item;
  uint32_t amount = 0;
  int32_t durability = 0;
};

}  // namespace Velkin::Pallimor

namespace engine {

// In documents the item is its database id: {"item": 14, "amount": 2, "durability": 10}. The
// scene's item database must be loaded before the document; an id outside it leaves the row
// without an item.
template <>
struct FieldCodec<Velkin::Pallimor::ItemInit> {
  static bool Read(const Json& j, Velkin::Pallimor::ItemInit& out, ReferenceResolver& r);
  static Json Write(const Velkin::Pallimor::ItemInit& row, ReferenceResolver& r);
};

}  // namespace engine
