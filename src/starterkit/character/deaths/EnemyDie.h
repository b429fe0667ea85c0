#pragma once
// A kit enemy's death: loot tossed backwards, score for the game manager and a kill for the
// quest log.
#include <cstdint>
#include <string>
#include <vector>

#include "starterkit/character/deaths/CharacterDie.h"

class EnemyDie : public CharacterDie {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnDead() override;

  std::vector<std::string> ItemDropAfterDead;  // template paths
  float ItemLifeTime = 5;
  int32_t score = 1;
};

// One entry of `drops` drawn and tossed from `dead`, removed after `lifeTime`.
void DropLoot(engine::GameObject& dead, const std::vector<std::string>& drops, float lifeTime);
