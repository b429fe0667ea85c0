#pragma once
// Where a drag of a slot began and the slot it ended on.
#include <cstdint>

#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor::UI {

struct UIDragModel {
  static constexpr uint32_t kNone = UINT32_MAX;  // the index -1 of a reset model

  bool endOnSlot() const { return endItemCollection.Get() != nullptr; }
  void Reset() { *this = UIDragModel{}; }

  uint32_t startIndex = kNone;
  engine::Ref<ItemCollectionBase> startItemCollection;
  uint32_t endIndex = kNone;
  engine::Ref<ItemCollectionBase> endItemCollection;
};

}  // namespace Velkin::Pallimor::UI
