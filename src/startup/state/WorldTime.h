#pragma once
// A time of day in game hours and minutes, shown as "HH:MM".
#include <cstdint>
#include <string>

#include "engine/FieldCodec.h"

struct WorldTime {
  std::int32_t Hours = 0;
  std::int32_t Minutes = 0;

  // Hours clamped to 0..24, minutes to 0..60.
  static WorldTime SetTime(std::int32_t hours, std::int32_t minutes);
  std::string ToString() const;
};

// In documents: {"Hours": 5, "Minutes": 30}; a missing member is 0.
template <>
struct engine::FieldCodec<WorldTime> {
  static bool Read(const Json& j, WorldTime& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "Hours", out.Hours, r) &&
           ReadRecordMember(j, "Minutes", out.Minutes, r);
  }
  static Json Write(const WorldTime& time, ReferenceResolver&) {
    return Json{{"Hours", time.Hours}, {"Minutes", time.Minutes}};
  }
};
