#pragma once
// One wave of hunters: the noise level (percent) that releases it and what it brings.
#include <cstdint>
#include <tuple>
#include <vector>

#include "characters/Noise/EnemyData.h"
#include "engine/RecordCodec.h"

namespace Noise {

struct WaveData {
  int32_t startOnNoise = 0;
  std::vector<EnemyData> enemies;

  // In documents: {"startOnNoise": 23, "enemies": [{"amount": 4, "enemy": "Enemy/Zombie_new"}]}.
  static constexpr auto Members() {
    return std::tuple{engine::Member("startOnNoise", &WaveData::startOnNoise),
                      engine::Member("enemies", &WaveData::enemies)};
  }
};

}  // namespace Noise
