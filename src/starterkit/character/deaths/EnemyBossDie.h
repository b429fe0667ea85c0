#pragma once
// A kit boss's death: loot and score, no quest message.
#include <cstdint>
#include <string>
#include <vector>

#include "starterkit/character/deaths/CharacterDie.h"

class EnemyBossDie : public CharacterDie {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnDead() override;
  void DropItem();

  std::vector<std::string> ItemDropAfterDead;
  int32_t score = 1;
};
