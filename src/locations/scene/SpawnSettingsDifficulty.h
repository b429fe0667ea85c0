#pragma once
// The spawn rules of one difficulty, with the point where the player starts on foot.
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "locations/scene/SpawnSettings.h"
#include "startup/state/DifficultyType.h"

struct SpawnSettingsDifficulty {
  DifficultyType difficulty = DifficultyType::Easy;
  std::vector<SpawnSettings> spawnSettingsArray;
  engine::Ref<engine::GameObject> PointSpawnHero;  // may be empty
};

// In documents: {"difficulty": 0, "spawnSettingsArray": [...], "PointSpawnHero": {"ref": ...}}.
template <>
struct engine::FieldCodec<SpawnSettingsDifficulty> {
  static bool Read(const Json& j, SpawnSettingsDifficulty& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "difficulty", out.difficulty, r) &&
           ReadRecordMember(j, "spawnSettingsArray", out.spawnSettingsArray, r) &&
           ReadRecordMember(j, "PointSpawnHero", out.PointSpawnHero, r);
  }
  static Json Write(const SpawnSettingsDifficulty& s, ReferenceResolver& r) {
    return Json{
        {"difficulty", static_cast<int64_t>(s.difficulty)},
        {"spawnSettingsArray", FieldCodec<std::vector<SpawnSettings>>::Write(s.spawnSettingsArray, r)},
        {"PointSpawnHero", FieldCodec<Ref<GameObject>>::Write(s.PointSpawnHero, r)}};
  }
};
