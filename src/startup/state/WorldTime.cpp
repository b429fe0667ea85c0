/*
 * Builds clock times within limits and prints them with two digits each; the limits themselves
 * pass, so "24:60" can appear.
 */
#include "startup/state/WorldTime.h"

#include <algorithm>
#include <cstdio>

WorldTime WorldTime::SetTime(std::int32_t hours, std::int32_t minutes) {
  return WorldTime{std::clamp(hours, 0, 24), std::clamp(minutes, 0, 60)};
}

std::string WorldTime::ToString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(Hours), static_cast<int>(Minutes));
  return text;
}
