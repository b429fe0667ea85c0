#pragma once
#include <cstdint>
#include <string>

namespace Velkin::Pallimor {

// A currency of the database (the game names only gold).
struct CurrencyDefinition {
  uint32_t ID = 0;
  std::string singleName;
  std::string pluralName;
  std::string icon;  // resource name
};

}  // namespace Velkin::Pallimor
