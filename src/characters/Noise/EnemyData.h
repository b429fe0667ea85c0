#pragma once
// One row of a wave: how many copies of which enemy template.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"

namespace Noise {

struct EnemyData {
  int32_t amount = 0;
  // The enemy template's resource path ("Enemy/Zombie_new").
  std::string enemy;

  // In documents: {"amount": 4, "enemy": "Enemy/Zombie_new"}.
  static constexpr auto Members() {
    return std::tuple{engine::Member("amount", &EnemyData::amount),
                      engine::Member("enemy", &EnemyData::enemy, engine::ResourceKind::Template)};
  }
};

}  // namespace Noise
