#pragma once
// One room of a fixed neighbour base: its walls and the furniture standing in it.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

class AnothersWallObject;

struct LocationRoom {
  std::vector<engine::Ref<AnothersWallObject>> Walls;
  std::vector<engine::Ref<engine::GameObject>> Mechanism;
};
