#pragma once
// A group of blueprints, in display order, with the layout grid of its station.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/database/CraftingBlueprint.h"

namespace Velkin::Pallimor {

struct CraftingCategory {
  // The translation of the name, else the name.
  std::string nameLocalize() const;

  int32_t ID = 0;
  std::string name;
  std::string description;
  std::string icon;  // resource name
  bool alsoScanBankForRequiredItems = false;
  uint32_t rows = 3;
  uint32_t cols = 3;
  std::vector<std::shared_ptr<CraftingBlueprint>> blueprints;
  std::string successAudioClip;
  std::string craftingAudioClip;
  std::string canceledAudioClip;
  std::string failedAudioClip;
};

}  // namespace Velkin::Pallimor
