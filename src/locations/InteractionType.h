#pragma once
// How the player uses a world object; stored and compared by number.
#include <cstdint>

enum class InteractionType : int32_t {
  PickUp = 0,
  Mining = 1,
  Felling = 2,
  Interacting = 3,
  Chest = 4,
  None = 5,
  WreckingWalls = 6,
  InteractingELock = 7,
  WreckingInterior = 8
};
