#pragma once
// One gear candidate of a survivor's slot, as set on the bot's template.
#include <cstdint>
#include <string>

struct SurvivorEquip {
  std::string Prefab;            // item template; empty leaves the slot empty
  int32_t Durability = 50;       // remaining durability in percent of the maximum
  int32_t DeltaDurability = 20;  // spread of the wear, in wear points
  float Chance = 50;             // percent chance to take part in the draw
  int32_t num = 0;               // the candidate's index, written by the draw
};
