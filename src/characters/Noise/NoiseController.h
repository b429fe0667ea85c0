#pragma once
// The noise of a neighbour-base raid: broken pieces raise it from 0 to 100, each threshold of
// the wave table releases one wave of hunters at spawn points away from the player, and the
// enemies already in the scene are set hunting one by one once the location has loaded (and
// again at the player's revival). The HUD's noise bar shows each rise for a few seconds.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "characters/Noise/TypeWave.h"
#include "characters/Noise/WaveData.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class EnemyMovementController;

namespace Noise {

class NoiseController : public engine::SingleInstance<NoiseController> {
 public:
  static constexpr int32_t kMaxNoise = 100;
  // Spawn points nearer the player than this are not used.
  static constexpr float kMinSpawnDistance = 7.5f;
  // Offsets around a spawn point: whole numbers from -3 to 2.
  static constexpr int32_t kOffsetMin = -3;
  static constexpr int32_t kOffsetMax = 3;
  // A hunter joins every 5..14 s.
  static constexpr int32_t kHuntPauseMin = 5;
  static constexpr int32_t kHuntPauseMax = 15;
  static constexpr int32_t kBarSteps = 20;
  static constexpr float kBarStepTime = 0.1f;
  static constexpr float kBarHideDelay = 3;
  static constexpr const char* kEnemyParentName = "Enemy";

  static void Describe(engine::TypeDescription& t);
  // The scene's object "Enemy", made at the origin when there is none.
  static engine::GameObject& GetEnemyParent();

  // The newest controller is the scene's; then the placed enemies wait for the location's load.
  void OnCreate() override;
  void OnRemove() override;

  // Raises the noise (clamped to 100) and releases at most one wave; nothing at 100, nothing
  // while the table's thresholds do not rise.
  void IncreasedNoiseLevel(int32_t value);
  void TryCreateWave();
  // Spawns the wave at the points farther than 7.5 from the player; none without a player.
  void RunWave(const WaveData& wave);
  void CreateEnemy(int32_t amount, const std::string& enemyTemplate, const std::vector<glm::vec3>& points,
                   engine::GameObject& parent);
  // Sets the enemies under "Enemy" hunting one by one.
  void ActivateHuntEnemies();
  void ActivateHuntEnemies(const std::vector<EnemyMovementController*>& enemies);
  // Wave hunters heal (the special ones), save where they stand, drop no loot and sink away.
  static void SetStartSettingsEnemy(EnemyMovementController& enemy);
  // The standard table; an authoring step.
  void SetDefaultwave();
  // Moves the HUD's noise bar to the level over 2 s, then hides it 3 s later.
  engine::Routine ShowNoise();
  // Each threshold below the next one's.
  bool WavesIncrease() const;

  int32_t noiseLevel = 0;
  int32_t activatedWaves = 0;
  TypeWave configurationWave = TypeWave::defaultWave;
  std::vector<WaveData> defaultConfigurationWaves;
  std::vector<engine::Ref<engine::GameObject>> pointsSpawn;

 private:
  engine::Routine StartAfterLoad();
  engine::Routine HuntOneByOne(std::vector<engine::Ref<EnemyMovementController>> enemies);
};

}  // namespace Noise
