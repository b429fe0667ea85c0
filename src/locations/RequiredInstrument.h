#pragma once
// A tool a world object asks for; None means bare hands.
#include <cstdint>

enum class RequiredInstrument : int32_t {
  None = 0,
  StoneAxe = 1,
  IronAxe = 2,
  StonePickaxe = 3,
  IronPickaxe = 4,
  CircularSaw = 5,
  FlameCutter = 6
};
