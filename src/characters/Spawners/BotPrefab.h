#pragma once
// One candidate bot of a bot spawner: its template, for which difficulty and player levels
// (both ends included), and how long after arrival it comes.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"
#include "startup/state/DifficultyType.h"

struct BotPrefab {
  DifficultyType difficulty = DifficultyType::Easy;
  // The template's resource name.
  std::string prefab;
  int32_t levelMin = 0;
  int32_t levelMax = 0;
  float spawnDelay = 0;

  // In documents: {"difficulty": 2, "prefab": "Bots/Survivor", "levelMin": 1, "levelMax": 10,
  // "spawnDelay": 20}; missing members keep the defaults.
  static constexpr auto Members() {
    return std::tuple{engine::Member("difficulty", &BotPrefab::difficulty),
                      engine::Member("prefab", &BotPrefab::prefab, engine::ResourceKind::Template),
                      engine::Member("levelMin", &BotPrefab::levelMin),
                      engine::Member("levelMax", &BotPrefab::levelMax),
                      engine::Member("spawnDelay", &BotPrefab::spawnDelay)};
  }
};
