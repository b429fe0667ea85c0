#pragma once
#include <cstdint>

namespace Velkin::Pallimor {

// A collection with the priority by which the add planner prefers it (higher wins).
template <class T>
struct ItemCollectionPriority {
  T collection{};
  int32_t priority = 50;
};

}  // namespace Velkin::Pallimor
