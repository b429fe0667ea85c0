#pragma once
#include <cstdint>
#include <string>

namespace Velkin::Pallimor {

// An item category of the database. Items that use the category cooldown share its clock.
struct ItemCategory {
  uint32_t ID = 0;
  std::string name;
  std::string icon;  // resource name
  float cooldownTime = 0;
  float _lastUsageTime = 0;  // reset to 0 at every scene load
};

}  // namespace Velkin::Pallimor
