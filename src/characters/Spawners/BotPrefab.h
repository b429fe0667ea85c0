#pragma once
// One candidate bot of a bot spawner: its template, for which difficulty and player levels
// (both ends included), and how long after arrival it comes.
#include <cstdint>
#include <string>

#include "engine/FieldCodec.h"
#include "startup/state/DifficultyType.h"

struct BotPrefab {
  DifficultyType difficulty = DifficultyType::Easy;
  // The template's resource name.
  std::string prefab;
  int32_t levelMin = 0;
  int32_t levelMax = 0;
  float spawnDelay = 0;
};

// In documents: {"difficulty": 2, "prefab": "Bots/Survivor", "levelMin": 1, "levelMax": 10,
// "spawnDelay": 20}; missing members keep the defaults.
template <>
struct engine::FieldCodec<BotPrefab> {
  static bool Read(const Json& j, BotPrefab& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "difficulty", out.difficulty, r) &&
           ReadRecordMember(j, "prefab", out.prefab, r) && ReadRecordMember(j, "levelMin", out.levelMin, r) &&
           ReadRecordMember(j, "levelMax", out.levelMax, r) &&
           ReadRecordMember(j, "spawnDelay", out.spawnDelay, r);
  }
  static Json Write(const BotPrefab& s, ReferenceResolver& r) {
    return Json{{"difficulty", FieldCodec<DifficultyType>::Write(s.difficulty, r)},
                {"prefab", s.prefab},
                {"levelMin", s.levelMin},
                {"levelMax", s.levelMax},
                {"spawnDelay", s.spawnDelay}};
  }
};
