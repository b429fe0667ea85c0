#pragma once
// One gear candidate of a survivor's slot, as set on the bot's template.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"

struct SurvivorEquip {
  // The item's `ItemName` text ("Clothes_KevlarHelmet"); its visible model is the template
  // "ItemModels/<Prefab>", as for the player's worn items. Empty leaves the slot empty.
  std::string Prefab;
  int32_t Durability = 50;       // remaining durability in percent of the maximum
  int32_t DeltaDurability = 20;  // spread of the wear, in wear points
  float Chance = 50;             // percent chance to take part in the draw
  int32_t num = 0;               // the candidate's index, written by the draw

  static constexpr auto Members() {
    return std::tuple{engine::Member("Prefab", &SurvivorEquip::Prefab),
                      engine::Member("Durability", &SurvivorEquip::Durability),
                      engine::Member("DeltaDurability", &SurvivorEquip::DeltaDurability),
                      engine::Member("Chance", &SurvivorEquip::Chance),
                      engine::Member("num", &SurvivorEquip::num)};
  }
};
