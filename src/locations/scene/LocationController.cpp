/*
 * Places the arriving player or the camera in OnCreate; OnBegin then builds the tag list and, if
 * no save was loaded, spawns by the current difficulty's rules. SpawnRule draws a count, asks
 * SpawnPlacement for a point per copy with CheckEmptySpawnPoint as the test, and hands each point
 * to Spawn. The tag list must exist before a rule runs, since that test reads it.
 */
#include "locations/scene/LocationController.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "locations/scene/SpawnPlacement.h"
#include "platform/Services.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationController);

void LocationController::Describe(engine::TypeDescription& t) {
  t.Field("Enabled", &LocationController::spawnEnabled);
  t.Field("spawnDistance", &LocationController::spawnDistance);
  t.Field("spawnSettingsDifficultyArray", &LocationController::spawnSettingsDifficultyArray);
}

void LocationController::OnCreate() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  for (const SpawnSettingsDifficulty& entry : spawnSettingsDifficultyArray) {
    // Several entries may match; on foot, the last one decides where the player stands.
    if (entry.difficulty != game->difficulty || !entry.PointSpawnHero) continue;
    if (game->travelTransport == Transport::None) {
      const glm::vec3 point = entry.PointSpawnHero->transform().Position();
      if (FollowTarget* camera = FollowTarget::Instance()) camera->LookAt(point);
      if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        player->transform().Position(point);
      continue;
    }
    LocationSettings* registry = LocationSettings::Instance();
    if (registry == nullptr) continue;
    // Moved before the arrival point is read, so a point parented to the registry is read at its
    // shifted place. Each matching entry adds another 14 units on x.
    registry->transform().Position(registry->transform().Position() + glm::vec3(14, 0, 0));
    const LocationSettings::TransportSettigns* arrival = registry->CurrentTransport();
    FollowTarget* camera = FollowTarget::Instance();
    if (arrival != nullptr && arrival->ArriveEndPosition && camera != nullptr) {
      camera->LookAt(arrival->ArriveEndPosition->transform().Position());
    }
  }
}

void LocationController::OnBegin() {
  GameManager* game = GameManager::Instance();
  if (game != nullptr) {
    // Filled ahead of the early returns, so the free-point test has its tags even when nothing is
    // spawned here.
    tags = game->tags;
    tags.emplace_back("Decorations");
  }
  if (!spawnEnabled) return;
  engine().Time().TargetFrameRate(30);
  // A location restored from a save must not get a second set of objects.
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance(); saver != nullptr && saver->Loaded())
    return;
  if (game == nullptr) return;
  bool spawned = false;
  for (const SpawnSettingsDifficulty& entry : spawnSettingsDifficultyArray) {
    if (entry.difficulty != game->difficulty) continue;
    for (const SpawnSettings& rule : entry.spawnSettingsArray) {
      // SpawnRule stands on the left so that it runs for each rule; the other way round, || would
      // skip it once spawned is true.
      spawned = SpawnRule(rule) || spawned;
    }
  }
  // What was spawned stands on the walkable ground: the first path must go around it.
  if (spawned) {
    for (auto* surface : engine().FindObjectsOfType<engine::NavMeshSurface>()) surface->BuildNavMesh();
  }
}

bool LocationController::SpawnRule(const SpawnSettings& rule) {
  // The + 1 lets enemyCountMax itself be drawn: a minimum of 2 and a maximum of 4 give 2, 3 or 4.
  const int32_t count = platform::Current().Random().Range(rule.enemyCountMin, rule.enemyCountMax + 1);
  const glm::vec3 origin = transform().Position();
  const auto isFree = [this](const glm::vec3& point) { return CheckEmptySpawnPoint(point); };
  bool any = false;
  for (int32_t copy = 0; copy < count; ++copy) {
    // Searched anew for each copy, after the previous one was placed. Without a free point this
    // copy is dropped and the loop goes on, so fewer than count may appear.
    const std::optional<glm::vec3> point = SpawnPlacement::FreePoint(rule, origin, isFree);
    if (point && Spawn(rule, *point) != nullptr) any = true;
  }
  return any;
}

bool LocationController::CheckEmptySpawnPoint(const glm::vec3& point, const std::vector<std::string>& tags,
                                              float spawnDistance) {
  engine::Engine* e = engine::Engine::Current();
  // With no engine the point can't be tested, so it counts as taken.
  if (e == nullptr) return false;
  for (engine::Collider* collider : e->Module<engine::PhysicsWorld>().OverlapSphere(point, 1)) {
    if (collider->gameObject().CompareTag("NotForSpawn")) return false;
  }
  for (const std::string& tag : tags) {
    // Compared with a squared distance below: a spawnDistance of 12 blocks within about 3.46
    // units, and its triple, 36, within 6.
    const float limit = tag == "Decorations" ? spawnDistance * 3 : spawnDistance;
    for (engine::GameObject* object : engine::GameObject::FindAllWithTag(tag)) {
      const glm::vec3 d = object->transform().Position() - point;
      if (glm::dot(d, d) < limit) return false;
    }
  }
  return true;
}

engine::GameObject* LocationController::Spawn(const SpawnSettings& spawnSettings, const glm::vec3& position) {
  engine::GameObject* copy = SpawnPlacement::Place(spawnSettings, position);
  if (copy == nullptr) return nullptr;
  auto* box = copy->GetComponent<Velkin::Pallimor::BoxTrigger>();
  // The saver is asked for a box number only when the copy has a BoxTrigger to name.
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance(); box != nullptr && saver != nullptr) {
    box->isGenDynamic = true;
    box->uniqueName("BoxDyn" + std::to_string(saver->numBoxDyn()));
  }
  return copy;
}
