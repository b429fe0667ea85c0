#pragma once
// A time of day in game hours and minutes, shown as "HH:MM".
#include <cstdint>
#include <string>

struct WorldTime {
  std::int32_t Hours = 0;
  std::int32_t Minutes = 0;

  // Hours clamped to 0..24, minutes to 0..60.
  static WorldTime SetTime(std::int32_t hours, std::int32_t minutes);
  std::string ToString() const;
};
