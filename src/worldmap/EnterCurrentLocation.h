#pragma once
// The entry into a location from the world map. So far the one thing it does besides the trip:
// going home ("Level01") while an attack threat is pending carries the robbery out once the drawn
// hours have passed since the threat was shown.
#include <string_view>

class EnterCurrentLocation {
 public:
  static constexpr std::string_view kHomeScene = "Level01";

  // Before the trip to `target`. Answers whether the raiders robbed the home.
  static bool Enter(std::string_view target);
};
