/*
 * Counts down to the horde's arrival and releases its zombies at one of the scene's wave points.
 * OnCreate picks the point, OnBegin reads the stored arrival, works out the marching vector and
 * checks that the scene can hold a wave at all, and OnFrame then drives the states. The zombies
 * hang under parentZombies, whose children show whether the wave is still alive. The flag under
 * kComeInKey is stored, so an unbeaten wave is remembered beyond the scene.
 */
#include "characters/Wave/ZombieWaveControl.h"

#include <algorithm>

#include "characters/BaseMovementController.h"
#include "characters/Wave/HordeApproach.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(ZombieWaveControl);

namespace {

constexpr auto kDay = static_cast<float>(HordeApproach::kTwentyFourHours);

bool PlayerDead() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  BaseMovementController* mover = player != nullptr ? player->MovementController() : nullptr;
  return mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead;
}

}  // namespace

void ZombieWaveControl::Describe(engine::TypeDescription& t) {
  t.Field("TypeOfEnemies", &ZombieWaveControl::TypeOfEnemies);
  t.Names("TypeOfEnemies", engine::ResourceKind::Template);
  t.Field("numbersOfEmemies", &ZombieWaveControl::numbersOfEmemies);
  t.Count("countZombiesForSpawn", &ZombieWaveControl::countZombiesForSpawn);
  t.Field("spawnerPoints", &ZombieWaveControl::spawnerPoints);
  t.Field("additionalVectors", &ZombieWaveControl::additionalVectors);
  t.Field("startSpawnZombies", &ZombieWaveControl::startSpawnZombies);
  t.Field("destroyAllZombiesBool", &ZombieWaveControl::destroyAllZombiesBool);
}

ZombieWaveControl* ZombieWaveControl::Find() {
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  return object != nullptr ? object->GetComponent<ZombieWaveControl>() : nullptr;
}

// The point is chosen here because OnBegin derives the path from it. With fewer than kPointCount
// points currentPos is not set, and CanRelease later refuses the wave.
void ZombieWaveControl::OnCreate() {
  if (spawnerPoints.size() >= static_cast<size_t>(kPointCount)) {
    currentPos = spawnerPoints[static_cast<size_t>(platform::Current().Random().Range(0, kPointCount))];
  }
  timeLeftToAttack = kDay;
}

// CalculateTimeToAttackZmbs stands on the left of the && because it also sets the countdown and so
// must run whatever the exit flag says. tmpSpawnPoint has to be set before ComputingPath, and
// parentZombies before CanRelease.
void ZombieWaveControl::OnBegin() {
  parentZombies = engine::GameObject::Find(kParentName);
  // Read as an int: the home exit stores it as a bool.
  firstGameExcept = CalculateTimeToAttackZmbs() && GP_PlayerPrefs::GetInt(kFirstExitKey) == 0;
  tmpSpawnPoint = currentPos;
  ComputingPath();
  unable_ = !CanRelease();
}

// An arrival two hours ahead gives 7200; one five minutes past gives -300, so the wave is due on
// the first frame. Without a stored date the full day from OnCreate stands.
bool ZombieWaveControl::CalculateTimeToAttackZmbs() {
  const std::optional<platform::DateTime> arrival = HordeApproach::Read(HordeApproach::kArrivalKey);
  if (!arrival) return false;
  const std::int64_t seconds =
      HordeApproach::WholeSecondsBetween(platform::Current().Clock().LocalNow(), *arrival);
  timeLeftToAttack = static_cast<float>(seconds);
  return true;
}

// The point two places on counts as the opposite one, so 0 leads to 2 and 3 leads to 1; this holds
// only while the points are listed in order around the base. Its world position, plus the extra
// vector at the spawn point's index, becomes the vector the zombies march along.
void ZombieWaveControl::ComputingPath() {
  if (spawnerPoints.size() < static_cast<size_t>(kPointCount)) return;
  const auto own = std::find(spawnerPoints.begin(), spawnerPoints.begin() + kPointCount, tmpSpawnPoint);
  if (own == spawnerPoints.begin() + kPointCount) return;
  const auto index = static_cast<size_t>(own - spawnerPoints.begin());
  const engine::Ref<engine::GameObject>& opposite = spawnerPoints[(index + 2) % kPointCount];
  if (!opposite) return;
  tmpPointDirection = opposite->transform().Position();
  for (size_t i = 0; i < spawnerPoints.size(); ++i) {
    if (spawnerPoints[i] == currentPos && i < additionalVectors.size())
      tmpPointDirection += additionalVectors[i];
  }
}

// One existing template is enough, since SpawnZombies skips those that are missing. The warning
// names just the first thing found lacking.
bool ZombieWaveControl::CanRelease() {
  std::string missing;
  if (spawnerPoints.size() < static_cast<size_t>(kPointCount) ||
      std::any_of(spawnerPoints.begin(), spawnerPoints.begin() + kPointCount,
                  [](const engine::Ref<engine::GameObject>& point) { return !point; })) {
    missing = "four wave points";
  } else if (std::none_of(TypeOfEnemies.begin(), TypeOfEnemies.end(),
                          [this](const std::string& path) { return engine().Templates().Exists(path); })) {
    missing = "zombie templates";
  } else if (!parentZombies) {
    missing = "the object \"" + std::string(kParentName) + "\"";
  }
  if (missing.empty()) return true;
  platform::Current().Log().Warning("ZombieWaveControl: no wave in this scene without " + missing);
  return false;
}

// Listeners hear only real changes; setting the present state again emits nothing.
void ZombieWaveControl::SetState(StateOfWave value) {
  if (state == value) return;
  state = value;
  StateChanged.Emit(value);
}

void ZombieWaveControl::OnFrame() {
  if (unable_) return;
  timeLeftToAttack -= engine().Time().DeltaTime();
  // Being due is not enough: either this is an approach that firstGameExcept allows, or the stored
  // flag says a wave has come and is not beaten. The flag thus releases the wave anew if the scene
  // is entered again with the arrival date past.
  if ((timeLeftToAttack <= 0 || startSpawnZombies) &&
      ((state == StateOfWave::Approaching && firstGameExcept) ||
       PlayerPrefsX::GetBool(HordeApproach::kComeInKey))) {
    PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
    SetState(StateOfWave::Began);
    CalculateSpawnEnemies();
    startSpawnZombies = false;
  }
  // Runs after the spawning, so the new zombies already count as children. If none could be
  // spawned, the wave ends in the same frame.
  if (parentZombies && parentZombies->Children().empty() &&
      (state == StateOfWave::Began || state == StateOfWave::Wait)) {
    SetState(StateOfWave::Approaching);
    PlayerPrefsX::SetBool(HordeApproach::kComeInKey, false);
  }
  // The player's death drops the stored flag and restarts the day, but the state changes only once
  // the remaining zombies are gone.
  if (PlayerDead()) {
    PlayerPrefsX::SetBool(HordeApproach::kComeInKey, false);
    timeLeftToAttack = kDay;
  }
  // At 0 too: a countdown that ends on 0 exactly would release the wave again the next frame.
  if (timeLeftToAttack <= 0 || timeLeftToAttack > kDay) timeLeftToAttack = kDay;
  // Acts once per request. The wave is then ended by the check for children above, in a later
  // frame.
  if (destroyAllZombiesBool) {
    destroyAllZombiesBool = false;
    DestroyAllZombies();
  }
}

void ZombieWaveControl::CalculateSpawnEnemies() {
  platform::Random& random = platform::Current().Random();
  for (int32_t i = 0; i < countZombiesForSpawn && !TypeOfEnemies.empty(); ++i) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int32_t>(TypeOfEnemies.size())));
    // The clamp keeps the index valid even if the draw returns the upper bound itself.
    SpawnZombies(TypeOfEnemies[std::min(pick, TypeOfEnemies.size() - 1)]);
  }
}

// A missing template costs the wave one zombie, not the whole release. The spread is applied to x
// and z only, so the zombie keeps the height of the wave point.
void ZombieWaveControl::SpawnZombies(const std::string& objectSpawn) {
  if (!currentPos || !parentZombies) return;
  if (!engine().Templates().Exists(objectSpawn)) {
    platform::Current().Log().Warning("ZombieWaveControl: the wave zombie " + objectSpawn +
                                      " has no template");
    return;
  }
  platform::Random& random = platform::Current().Random();
  const float dx = random.Range(-kSpawnSpread, kSpawnSpread);
  const float dz = random.Range(-kSpawnSpread, kSpawnSpread);
  offsetZombieSpawn = currentPos->transform().Position() + glm::vec3(dx, 0, dz);
  copyZombie = engine().Templates().Instantiate(objectSpawn, offsetZombieSpawn,
                                                currentPos->transform().Rotation(), parentZombies.Get());
}

void ZombieWaveControl::DestroyAllZombies() {
  if (!parentZombies) return;
  // Works on a copy of the list, because removing a child may change the parent's own list during
  // the loop.
  const std::vector<engine::GameObject*> zombies = parentZombies->Children();
  for (engine::GameObject* child : zombies) engine::Remove(child);
}
