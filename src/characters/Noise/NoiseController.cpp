/*
 * Turns accumulated noise into waves of enemies and sets the enemies of the scene hunting.
 * IncreasedNoiseLevel raises noiseLevel, lets TryCreateWave start the next wave of the table, and
 * animates the HUD bar through ShowNoise. Enemies placed in the scene take another path:
 * StartAfterLoad waits for the location save, prepares them and hands them to HuntOneByOne. Both
 * paths share SetStartSettingsEnemy and the parent object from GetEnemyParent. activatedWaves is
 * the index of the next wave, so the table has to stay in rising order of startOnNoise.
 */
#include "characters/Noise/NoiseController.h"

#include <algorithm>
#include <cmath>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Enemies/EnemySpecialCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/ui/Slider.h"
#include "hud/Status.h"
#include "locations/FallingObject.h"
#include "locations/LocationSaverLoader.h"
#include "platform/Services.h"
#include "player/PlayerMovementController.h"
#include "startup/records/SaverLoaderZombie.h"

ENGINE_REGISTER_AS(Noise::NoiseController, "Noise.NoiseController");

namespace Noise {

namespace {

using State = BaseMovementController::CharacterState;

bool Dead(const EnemyMovementController& enemy) { return enemy.State == State::Dead; }

}  // namespace

void NoiseController::Describe(engine::TypeDescription& t) {
  t.Field("noiseLevel", &NoiseController::noiseLevel);
  t.Field("activatedWaves", &NoiseController::activatedWaves);
  t.Field("configurationWave", &NoiseController::configurationWave);
  t.Field("defaultConfigurationWaves", &NoiseController::defaultConfigurationWaves);
  t.Field("pointsSpawn", &NoiseController::pointsSpawn);
  t.Method("SetDefaultwave", &NoiseController::SetDefaultwave);
}

// The parent is found by name and created when the scene has none, so callers get a valid object
// and may use the reference without a test.
engine::GameObject& NoiseController::GetEnemyParent() {
  if (engine::GameObject* parent = engine::GameObject::Find(kEnemyParentName)) return *parent;
  return *engine::GameObject::Create(kEnemyParentName);
}

void NoiseController::OnCreate() {
  TakeInstance();
  StartRoutine(StartAfterLoad());
}

void NoiseController::OnRemove() { ReleaseInstance(); }

engine::Routine NoiseController::StartAfterLoad() {
  // The placed enemies come back from the save first; without a saver they keep waiting.
  while (LocationSaverLoader::Instance() == nullptr || !LocationSaverLoader::Instance()->isLoaded) {
    co_await engine::NextFrame{};
  }
  const std::vector<EnemyMovementController*> enemies =
      GetEnemyParent().GetComponentsInChildren<EnemyMovementController>();
  for (EnemyMovementController* enemy : enemies) SetStartSettingsEnemy(*enemy);
  ActivateHuntEnemies(enemies);
}

// Equal neighbours fail as well: 23, 49, 49 is refused. An empty table or a single wave passes.
bool NoiseController::WavesIncrease() const {
  for (size_t i = 1; i < defaultConfigurationWaves.size(); ++i) {
    if (defaultConfigurationWaves[i - 1].startOnNoise >= defaultConfigurationWaves[i].startOnNoise)
      return false;
  }
  return true;
}

void NoiseController::IncreasedNoiseLevel(int32_t value) {
  if (!WavesIncrease()) {
    platform::Current().Log().Error("Wave`s level noise must be increasing");
    return;
  }
  // At the maximum, further noise neither tries a wave nor shows the bar.
  if (noiseLevel >= kMaxNoise) return;
  // A sum beyond the maximum is cut to it, and a negative value cannot take the level below 0.
  noiseLevel = engine::math::Clamp(noiseLevel + value, 0, kMaxNoise);
  TryCreateWave();
  StartRoutine(ShowNoise());
}

// Starts at most one wave a call. With the default table, a jump from 20 to 60 passes 23 and 49
// but brings the first wave; the second has to wait for a later call.
void NoiseController::TryCreateWave() {
  if (activatedWaves < 0 || static_cast<size_t>(activatedWaves) >= defaultConfigurationWaves.size()) return;
  if (noiseLevel < defaultConfigurationWaves[static_cast<size_t>(activatedWaves)].startOnNoise) return;
  // A copy: the wave's enemies may rewrite the table while it spawns.
  const WaveData wave = defaultConfigurationWaves[static_cast<size_t>(activatedWaves)];
  // Advanced before the wave runs, so noise made during the spawn already meets the next
  // threshold. The wave counts as used even if RunWave finds no player or no point.
  ++activatedWaves;
  RunWave(wave);
}

void NoiseController::RunWave(const WaveData& wave) {
  PlayerMovementController* player = PlayerMovementController::Instance();
  if (player == nullptr) {
    platform::Current().Log().Warning("A noise wave came without a player; nobody is spawned");
    return;
  }
  const glm::vec3 playerPosition = player->transform().Position();
  std::vector<glm::vec3> points;
  for (const engine::Ref<engine::GameObject>& point : pointsSpawn) {
    if (!point) continue;
    const glm::vec3 position = point->transform().Position();
    // Points near the player are left out, so that enemies do not appear beside him; if none
    // remains, the wave spawns nobody.
    if (engine::math::Distance(position, playerPosition) > kMinSpawnDistance) points.push_back(position);
  }
  if (points.empty()) return;
  engine::GameObject& parent = GetEnemyParent();
  for (const EnemyData& row : wave.enemies) CreateEnemy(row.amount, row.enemy, points, parent);
}

void NoiseController::CreateEnemy(int32_t amount, const std::string& enemyTemplate,
                                  const std::vector<glm::vec3>& points, engine::GameObject& parent) {
  if (points.empty() || amount <= 0) return;
  if (!engine().Templates().Exists(enemyTemplate)) {
    platform::Current().Log().Warning("The wave enemy " + enemyTemplate +
                                      " has no template; none of it is spawned");
    return;
  }
  platform::Random& random = platform::Current().Random();
  // Held as a Ref and tested before each copy, so the loop ends once the parent is gone.
  const engine::Ref<engine::GameObject> holder(&parent);
  for (int32_t i = 0; i < amount && holder; ++i) {
    // The index needs an integer Range that excludes its upper bound. Copies may share a point;
    // the offsets drawn next spread them around it.
    const glm::vec3 point = points[static_cast<size_t>(random.Range(0, static_cast<int32_t>(points.size())))];
    // Drawn into separate variables to fix the order x, then z; C++ does not fix the order in
    // which the arguments of one call are evaluated.
    const auto dx = static_cast<float>(random.Range(kOffsetMin, kOffsetMax));
    const auto dz = static_cast<float>(random.Range(kOffsetMin, kOffsetMax));
    engine::GameObject* copy = engine().Templates().Instantiate(enemyTemplate, point + glm::vec3(dx, 0, dz),
                                                                glm::quat(1, 0, 0, 0), &parent);
    // A failed copy uses up its turn, so a row can yield fewer than amount.
    if (copy == nullptr) continue;
    auto* mover = copy->GetComponent<EnemyMovementController>();
    if (mover == nullptr) continue;
    // Wave enemies are alerted at once and do not go through the staggered HuntOneByOne.
    mover->HeroSpotted();
    SetStartSettingsEnemy(*mover);
  }
}

// Applies to placed and wave enemies alike. Those with a special controller begin their periodic
// healing and have the position flag of their saver set.
void NoiseController::SetStartSettingsEnemy(EnemyMovementController& enemy) {
  engine::GameObject& object = enemy.gameObject();
  if (auto* special = object.GetComponent<EnemySpecialCharacterController>()) {
    special->StartPeriodicityHealing();
    if (auto* saver = object.GetComponent<SaverLoaderZombie>()) saver->saveCurrentPosoion = true;
  }
  // Emptying the reference means there is no loot box to reach through this controller; the box
  // object itself is not touched here.
  if (auto* character = object.GetComponent<EnemyCharacterController>()) character->LootContainer = {};
  // One is enough: a template that already sinks keeps its own.
  if (object.GetComponent<FallingObject>() == nullptr) object.AddComponent<FallingObject>();
}

void NoiseController::ActivateHuntEnemies() {
  ActivateHuntEnemies(GetEnemyParent().GetComponentsInChildren<EnemyMovementController>());
}

void NoiseController::ActivateHuntEnemies(const std::vector<EnemyMovementController*>& enemies) {
  // The pointers become Refs because the coroutine lives on across pauses in which an enemy may be
  // removed; a plain pointer would then dangle.
  std::vector<engine::Ref<EnemyMovementController>> list;
  list.reserve(enemies.size());
  for (EnemyMovementController* enemy : enemies) list.emplace_back(enemy);
  StartRoutine(HuntOneByOne(std::move(list)));
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's list would be invalid after the first pause.
engine::Routine NoiseController::HuntOneByOne(std::vector<engine::Ref<EnemyMovementController>> enemies) {
  platform::Random& random = platform::Current().Random();
  while (true) {
    // The dead stay under "Enemy" until they sink; they never hunt again.
    std::erase_if(enemies, [](const engine::Ref<EnemyMovementController>& enemy) {
      return !enemy || enemy->isHunting || Dead(*enemy);
    });
    if (enemies.empty()) co_return;
    // The alerted enemy is not erased here: the filter drops it on the next pass once isHunting is
    // set. One that is still not hunting stays in the draw.
    enemies[static_cast<size_t>(random.Range(0, static_cast<int32_t>(enemies.size())))]->HeroSpotted();
    co_await engine::WaitSeconds{static_cast<float>(random.Range(kHuntPauseMin, kHuntPauseMax))};
  }
}

// The four thresholds rise strictly, as WavesIncrease demands, and bring 6, 6, 8 and 7 enemies.
// The paths must match the template names exactly, and the first letter of Сharacter_mutant_new is
// Cyrillic, so copy that string instead of retyping it.
void NoiseController::SetDefaultwave() {
  const auto wave = [](int32_t start, std::vector<EnemyData> enemies) {
    return WaveData{start, std::move(enemies)};
  };
  defaultConfigurationWaves = {
      wave(23, {{4, "Enemy/Zombie_new"}, {1, "Enemy/Destroyer_new"}, {1, "Enemy/Big_Mostr_new"}}),
      wave(49, {{4, "Enemy/Zombie_new"}, {1, "Enemy/Mutant_fighter_new"}, {1, "Enemy/Сharacter_mutant_new"}}),
      wave(73, {{4, "Enemy/Zombie_new"},
                {2, "Enemy/Сharacter_mutant_new"},
                {1, "Enemy/Dog_new"},
                {1, "Enemy/Infernal_Dog_new"}}),
      wave(100, {{1, "Enemy/Mutant_fighter_new"},
                 {1, "Enemy/Palach_new"},
                 {4, "Enemy/Zombie_new"},
                 {1, "Enemy/Infernal_Dog_new"}}),
  };
}

engine::Routine NoiseController::ShowNoise() {
  while (Status::Instance() == nullptr) co_await engine::WaitSeconds{kBarStepTime};
  engine::Ref<engine::Slider> bar = Status::Instance()->NoiseBar;
  if (!bar) co_return;
  const float begin = bar->Value();
  // Read after the wait for the HUD, so the bar heads for the level of that moment; a later rise
  // starts its own ShowNoise.
  const float end = static_cast<float>(noiseLevel) / static_cast<float>(kMaxNoise);
  const float step = std::abs(end - begin) / static_cast<float>(kBarSteps);
  // A NoiseBarView on this object listens only while active, so the bar is shown before its value
  // first changes.
  bar->gameObject().SetActive(true);
  for (int32_t i = 1; i <= kBarSteps; ++i) {
    // Tested again after each pause, since the HUD may have been removed meanwhile.
    if (!bar) co_return;
    // Measured from begin each time, so rounding does not add up over the steps. From 0.2 to 0.6
    // the bar stands at 0.4 halfway, and the last step lands on end; a falling level works the
    // same way.
    bar->Value(engine::math::MoveTowards(begin, end, static_cast<float>(i) * step));
    co_await engine::WaitSeconds{kBarStepTime};
  }
  co_await engine::WaitSeconds{kBarHideDelay};
  if (bar) bar->gameObject().SetActive(false);
}

}  // namespace Noise
