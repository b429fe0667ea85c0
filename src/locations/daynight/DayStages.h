#pragma once
// The stages of a game day.
#include <cstdint>

enum class DayStages : int32_t { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };
