#pragma once
// A group of blueprints, in display order, with the grid size of its station window and the
// sounds of a timed craft.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/AudioClipInfo.h"

namespace Velkin::Pallimor {

struct CraftingCategory {
  // The translation of "Crafting_Category_Name/" + name + "_Desc_Label"; without one, a
  // developer line naming the term and the plain name.
  std::string nameLocalize() const;

  int32_t ID = 0;
  std::string name;
  std::string description;
  std::string icon;  // resource name
  bool alsoScanBankForRequiredItems = false;
  uint32_t rows = 3;
  uint32_t cols = 3;
  std::vector<std::shared_ptr<CraftingBlueprint>> blueprints;
  // Clip records; an empty one plays nothing.
  General::AudioClipInfoPtr successAudioClip;
  General::AudioClipInfoPtr craftingAudioClip;  // loops unless its record says otherwise
  General::AudioClipInfoPtr canceledAudioClip;
  General::AudioClipInfoPtr failedAudioClip;
};

}  // namespace Velkin::Pallimor
