/*
 * Turns lists of spawn rules into objects in the scene. For each copy a rule gives a count,
 * SpawnPlacement looks for a free point around this object, and Spawn places the copy there. The
 * free-point test reads the tags gathered in OnCreate, so that has to run before anything is
 * spawned.
 */
#include "characters/Spawners/SpawnController.h"

#include <optional>

#include "locations/scene/LocationController.h"
#include "locations/scene/SpawnPlacement.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(SpawnController);

void SpawnController::Describe(engine::TypeDescription& t) {
  t.Field("SpawnSettingsDifficultyArray", &SpawnController::SpawnSettingsDifficultyArray);
  t.Field("GenOnStart", &SpawnController::GenOnStart);
  t.Field("GenOnEnable", &SpawnController::GenOnEnable);
  t.Field("spawnDistance", &SpawnController::spawnDistance);
}

void SpawnController::OnCreate() {
  if (GameManager* game = GameManager::Instance()) {
    // The list is copied, so "Decorations" is added here without changing the game's own tags.
    tags = game->tags;
    tags.emplace_back("Decorations");
  }
}

void SpawnController::OnBegin() {
  // Independent of GenOnEnable: with both flags set the lists are spawned on both occasions.
  if (GenOnStart) SpawnMonsters();
}

void SpawnController::OnActivate() {
  if (GenOnEnable) SpawnMonsters();
}

bool SpawnController::CheckEmptySpawnPoint(const glm::vec3& point) const {
  return LocationController::CheckEmptySpawnPoint(point, tags, spawnDistance);
}

void SpawnController::SpawnMonsters() {
  const glm::vec3 origin = transform().Position();
  const auto isFree = [this](const glm::vec3& point) { return CheckEmptySpawnPoint(point); };
  platform::Random& random = platform::Current().Random();
  // Copies go into the scene while this walks the lists: take the lists as they were.
  const std::vector<SpawnSettingsDifficulty> lists = SpawnSettingsDifficultyArray;
  for (const SpawnSettingsDifficulty& entry : lists) {
    for (const SpawnSettings& rule : entry.spawnSettingsArray) {
      // The + 1 includes the maximum: 2 and 4 draw 2, 3 or 4 copies.
      const int32_t count = random.Range(rule.enemyCountMin, rule.enemyCountMax + 1);
      for (int32_t copy = 0; copy < count; ++copy) {
        // A copy without a free point is dropped, and the next one still gets its own search.
        if (const std::optional<glm::vec3> point = SpawnPlacement::FreePoint(rule, origin, isFree)) {
          Spawn(rule, *point);
        }
      }
    }
  }
}

engine::GameObject* SpawnController::SpawnRandomMonster() {
  const glm::vec3 origin = transform().Position();
  const auto isFree = [this](const glm::vec3& point) { return CheckEmptySpawnPoint(point); };
  platform::Random& random = platform::Current().Random();
  for (const SpawnSettingsDifficulty& entry : SpawnSettingsDifficultyArray) {
    if (entry.difficulty != DifficultyType::None || entry.spawnSettingsArray.empty()) continue;
    const auto size = static_cast<int32_t>(entry.spawnSettingsArray.size());
    // A copy of the rule, so it stays valid even if placing the object changes the list.
    const SpawnSettings rule = entry.spawnSettingsArray[static_cast<size_t>(random.Range(0, size))];
    // A rule of 0 to 3 may draw 0; the search then moves on to the next None list.
    if (random.Range(rule.enemyCountMin, rule.enemyCountMax + 1) <= 0) continue;
    const std::optional<glm::vec3> point = SpawnPlacement::FreePoint(rule, origin, isFree);
    if (!point) return nullptr;
    // Returning at once also ends the walk over the live list before a change made by the new
    // object could disturb it.
    return Spawn(rule, *point);
  }
  return nullptr;
}

engine::GameObject* SpawnController::Spawn(const SpawnSettings& spawnSettings,
                                           const glm::vec3& spawnPosition) {
  return SpawnPlacement::Place(spawnSettings, spawnPosition);
}
