#pragma once
// A spawner placed in a scene: lists of spawn rules by difficulty, spawned all at once at the
// first frame and/or on activation when told to, on demand for the one-shot portal, or one
// random monster from the lists marked None for the trap portal. Every list is spawned
// whatever the current difficulty. Points are tested with the location controller's
// free-point rule against the game's tags plus "Decorations".
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "locations/scene/SpawnSettingsDifficulty.h"

namespace engine {
class GameObject;
}

class SpawnController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;
  void OnActivate() override;

  // Every rule of every list, each copy at the first free of up to 100 drawn points.
  void SpawnMonsters();
  // One copy from a random rule of the first None list whose drawn count is above 0; null when
  // no list spawns or that list finds no free point.
  engine::GameObject* SpawnRandomMonster();
  bool CheckEmptySpawnPoint(const glm::vec3& point) const;
  // One copy of the rule at the point; null (with a log line) when its template is missing.
  engine::GameObject* Spawn(const SpawnSettings& spawnSettings, const glm::vec3& spawnPosition);

  std::vector<SpawnSettingsDifficulty> SpawnSettingsDifficultyArray;
  bool GenOnStart = false;
  bool GenOnEnable = false;
  // The game's tags followed by "Decorations", built at creation; empty without a game.
  std::vector<std::string> tags;
  float spawnDistance = 3;
};
