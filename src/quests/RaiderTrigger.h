#pragma once
// The raider camp's interaction: which window the talk opens depends on the raider story's stage
// ("RaiderStatus"). So far the call the camp raiders make and the stage it reads; the windows
// (quest list, raid proposal, share-loot window, note) come with the raider storyline.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

class RaiderTrigger : public engine::Component {
 public:
  static constexpr std::string_view kStatusKey = "RaiderStatus";

  static void Describe(engine::TypeDescription& t);

  // Reads the stage ("RaiderStatus", default 0) for the window it opens.
  void ShowWindow();

  // The stage the last talk read, and how many talks there were.
  int32_t shownStatus = -1;
  int32_t shownCount = 0;
};

}  // namespace Tessaro::Inventory
