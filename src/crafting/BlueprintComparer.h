#pragma once
// The blueprint window's order: ascending by the level a blueprint needs.
#include <memory>

#include "inventory/database/CraftingBlueprint.h"

namespace Tessaro::Inventory {

class BlueprintComparer {
 public:
  // Below 0 when x needs a lower level than y, 0 for the same level, above 0 otherwise.
  int Compare(const Velkin::Pallimor::CraftingBlueprint& x,
              const Velkin::Pallimor::CraftingBlueprint& y) const {
    return x.accessLevel < y.accessLevel ? -1 : (x.accessLevel > y.accessLevel ? 1 : 0);
  }
  bool operator()(const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& x,
                  const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace Tessaro::Inventory
