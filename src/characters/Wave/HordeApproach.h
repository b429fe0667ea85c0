#pragma once
// The horde's stored approach, shared by the map marker and the home's wave controller: when it
// began and when it arrives (date-times as the decimal text of their 64-bit binary form), and
// the two flags of an arrival.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

class HordeApproach {
 public:
  static constexpr std::string_view kBeganKey = "ZombiesIsComming";
  static constexpr std::string_view kArrivalKey = "ZombiesIsCommingPlusTwentyFourHours";
  // The horde arrived while the player was away; the base-building manager consumes it.
  static constexpr std::string_view kPassedKey = "isZombieWavePassed";
  // The horde has arrived and its wave is not yet beaten.
  static constexpr std::string_view kComeInKey = "isZombieWaveComeIn";
  static constexpr int kTwentyFourHours = 86400;

  // The stored date, or none when the text is absent, empty or unreadable (logged).
  static std::optional<platform::DateTime> Read(std::string_view key);
  // A new approach: began now, arrives a day later, each from its own clock reading.
  static void Begin();
  // Both dates deleted.
  static void Clear();
  // Whole seconds from `from` to `to`, fraction dropped.
  static std::int64_t WholeSecondsBetween(const platform::DateTime& from, const platform::DateTime& to);
};
