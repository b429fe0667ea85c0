/*
 * Chooses a bot row at the start, counts its delay down frame by frame, then makes a single
 * attempt to place the bot near the player. OnBegin hands the result over in timer, indexBot and
 * difficulty, which OnFrame and Spawn read. On hard, the bot's death is written to the prefs, and
 * OnFrame reads it back to hold the next bot off.
 */
#include "characters/Spawners/BotSpawn.h"

#include <chrono>

#include "characters/BaseCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "locations/scene/LocationController.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(BotSpawn);

namespace {

constexpr const char* kDiedKey = "BotTimeDie";
constexpr auto kStayAway = std::chrono::minutes(30);
constexpr int kCandidates = 100;

}  // namespace

void BotSpawn::Describe(engine::TypeDescription& t) {
  t.Field("BotPrefabsArray", &BotSpawn::BotPrefabsArray);
  t.Field("probabilitySpawn", &BotSpawn::probabilitySpawn);
}

void BotSpawn::OnBegin() {
  controller = engine().FindObjectOfType<LocationController>();
  GameManager* game = GameManager::Instance();
  // Without a game, timer stays 0 and indexBot -1, so the first frame uses up the attempt and
  // Spawn finds no row.
  if (game == nullptr) return;
  difficulty = game->difficulty == DifficultyType::None ? DifficultyType::Medium : game->difficulty;
  const std::string& scene = engine().Scenes().ActiveScene().name;
  if (scene == "GhostForest" || scene == "LastShelter") difficulty = DifficultyType::Hard;
  const int32_t level = game->LVL();
  // The loop runs on after a match, so row order matters: if rows 0 and 2 both fit, the index and
  // the delay of row 2 stay.
  for (size_t i = 0; i < BotPrefabsArray.size(); ++i) {
    const BotPrefab& row = BotPrefabsArray[i];
    if (row.difficulty != difficulty || level < row.levelMin || level > row.levelMax) continue;
    timer = row.spawnDelay;
    indexBot = static_cast<int>(i);
  }
}

void BotSpawn::OnFrame() {
  if (spawned) return;
  timer -= engine().Time().DeltaTime();
  if (timer > 0) return;
  if (difficulty == DifficultyType::Hard) {
    const platform::DateTime now = platform::Current().Device().UtcNow();
    // With no stored death the default lies a year back, well past the 30 minutes, so the bot
    // isn't held off.
    const platform::DateTime died = GameManager::ReadTimestamp(
        kDiedKey, now - std::chrono::duration_cast<platform::TickSpan>(std::chrono::hours(24 * 365)));
    if (now - died < kStayAway) {
      // Without a row there is no delay to wait again: the attempt below then spawns nothing.
      if (indexBot >= 0 && static_cast<size_t>(indexBot) < BotPrefabsArray.size()) {
        // Starts the row's delay over: with a delay of 20 the stamp is looked at again every 20
        // seconds until the half hour is over.
        timer = BotPrefabsArray[static_cast<size_t>(indexBot)].spawnDelay;
        return;
      }
    }
  }
  // Marks the attempt as used, not the bot as present: a lost roll, a missing template or a lack
  // of free points ends the visit's chance too.
  spawned = true;
  // The probability is a share of 1: 0.25 lets about one visit in four through.
  if (platform::Current().Random().Range(0.0f, 1.0f) <= probabilitySpawn) Spawn(indexBot);
}

void BotSpawn::Spawn(int index) {
  if (index < 0 || static_cast<size_t>(index) >= BotPrefabsArray.size()) return;
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr || controller == nullptr) return;
  const BotPrefab& row = BotPrefabsArray[static_cast<size_t>(index)];
  engine::Templates& templates = engine().Templates();
  if (!templates.Exists(row.prefab)) {
    platform::Current().Log().Error("Resource " + row.prefab + " not exitst");
    return;
  }
  platform::Random& random = platform::Current().Random();
  const glm::vec3 origin = player->transform().Position();
  const float height = transform().Position().y;
  for (int attempt = 0; attempt < kCandidates; ++attempt) {
    const float x = random.Range(-10.0f, 10.0f) - 10;
    const float z = random.Range(-10.0f, 10.0f) + 10;
    const glm::vec3 point = origin + glm::vec3(x, height, z);
    if (!controller->CheckEmptySpawnPoint(point)) continue;
    engine::GameObject* bot = templates.Instantiate(row.prefab, point, engine::math::Identity(), nullptr);
    if (bot == nullptr) return;
    // A template without this controller still yields a bot, but its death is never stamped.
    if (auto* character = bot->GetComponent<BaseCharacterController>()) {
      character->OnDeath.Connect(*this, [this] { OnDeathBot(); });
    }
    return;
  }
}

void BotSpawn::OnDeathBot() {
  // Uses the same device clock as the check in OnFrame; mixing in another clock would distort the
  // 30 minutes.
  if (difficulty == DifficultyType::Hard)
    GameManager::WriteTimestamp(kDiedKey, platform::Current().Device().UtcNow());
}
