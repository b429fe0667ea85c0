/*
 * Decides whether a night visitor comes, places it, and answers the visitors' questions about
 * doors and exits. OnBegin makes the roll and stores it in chanceBool; OnFrame spends it when
 * night allows, calling FindPointForSpawn and then SpawnNightGuests. FindPointForSpawn also
 * gathers buildings, the list from which FindDoorInBuildings later derives the doors. The visitors
 * read morning, buildings and the shared door list from here, so these fields are part of the
 * contract with them.
 */
#include "characters/NightGuests/NightGuestsControl.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "locations/daynight/DayNightController.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(NightGuestsControl);

namespace {

constexpr std::string_view kDestructibleTag = "Destructible";

void Dev(const std::string& line) {
  if (platform::Installed()) platform::DevLog(line);
}

// A point of the base's square, x drawn before z.
glm::vec3 Candidate() {
  platform::Random& random = platform::Current().Random();
  const float x = random.Range(-NightGuestsControl::kSpawnArea, NightGuestsControl::kSpawnArea);
  const float z = random.Range(-NightGuestsControl::kSpawnArea, NightGuestsControl::kSpawnArea);
  return {x, 0, z};
}

}  // namespace

void NightGuestsControl::Describe(engine::TypeDescription& t) {
  t.Field("levelPlayer", &NightGuestsControl::levelPlayer);
  t.Field("startSpawnBool", &NightGuestsControl::startSpawnBool);
  t.Field("typeOfEnemies", &NightGuestsControl::typeOfEnemies);
  t.Names("typeOfEnemies", engine::ResourceKind::Template);
  t.Field("destroyPoints", &NightGuestsControl::destroyPoints);
}

void NightGuestsControl::OnBegin() {
  if (GameManager* manager = GameManager::Instance()) time = manager->LocalTime;
  engine::GameObject* cycle = engine::GameObject::Find(kDayNightName);
  dayNightControllerScript = cycle != nullptr ? cycle->GetComponent<DayNightController>() : nullptr;
  if (!dayNightControllerScript) {
    platform::Current().Log().Warning("NightGuestsControl: no day-night controller on \"" +
                                      std::string(kDayNightName) + "\"; no night comes for visitors");
  }
  parentNG = gameObject().FindChild(kParentName);
  if (!parentNG || typeOfEnemies.empty()) {
    platform::Current().Log().Warning("NightGuestsControl: no visitor comes without a child \"" +
                                      std::string(kParentName) + "\" and a visitor template");
  }
  // Emptied in place, not replaced: visitors hold the same pointer and would be left with an old
  // list.
  allDoor->clear();
  chanceBool = CalculateChance();
}

// At the default level 8 the chance is 8 / 100 x 2 = 0.16, so a draw of 0.16 or less brings a
// visitor, about one visit in six. From level 50 the chance is at least 1 and the roll cannot
// fail.
bool NightGuestsControl::CalculateChance() {
  // Kept as the game has it: the cap of 30 never binds a chance compared with a draw up to 1.
  chanceSpawn = std::min(static_cast<float>(levelPlayer) / 100.0f * 2.0f, 30.0f);
  rndChance = platform::Current().Random().Range(0.0f, 1.0f);
  Dev("ChanseSpawn: " + std::to_string(chanceSpawn));
  Dev("ChanseRND: " + std::to_string(rndChance));
  const bool chance = rndChance <= chanceSpawn;
  Dev(chance ? "The was a chance!!!" : "Unfotunelly!");
  return chance;
}

void NightGuestsControl::OnFrame() {
  // Without a day-night controller both flags are false, so a visitor can come only through
  // startSpawnBool.
  const DayNightController* cycle = dayNightControllerScript.Get();
  const bool night = cycle != nullptr && cycle->_currentStage == DayStages::Night;
  const bool dawn = cycle != nullptr && cycle->_currentStage == DayStages::Dawn;
  // startSpawnBool overrides both the hour and the roll. It is cleared as it is used, so one
  // request brings one attempt.
  if ((night && time.Hours > 1) || startSpawnBool) {
    morning = false;
    if (chanceBool || startSpawnBool) {
      startSpawnBool = false;
      // Must come before the spawn, which uses the spawnPoint set here.
      FindPointForSpawn();
      if (!typeOfEnemies.empty()) SpawnNightGuests(typeOfEnemies.front(), spawnPoint);
      // The roll is spent even if no template or parent let a visitor appear, so the attempt is
      // not repeated on the next frame.
      chanceBool = false;
    }
  }
  // Stays true until the night branch above clears it, so visitors keep leaving after the dawn
  // stage has passed.
  if (dawn && time.Hours > 4) morning = true;
}

void NightGuestsControl::FindPointForSpawn() {
  glm::vec3 candidate = Candidate();
  buildings.clear();
  for (engine::GameObject* object : engine::GameObject::FindAllWithTag(kDestructibleTag))
    buildings.emplace_back(object);
  // With nothing to measure against, the draw is discarded and spawnPoint keeps its earlier value,
  // the origin at first.
  if (buildings.empty()) return;
  // Drawn again until some part stands more than 10 away; a base too dense keeps the last draw.
  for (int draw = 1;; ++draw) {
    // With a single part at the origin, a draw of (6, 0, 7) is about 9.2 away and is drawn again,
    // while (8, 0, 9) is about 12 away and stands. An emptied reference does not count as
    // clearance. The first draw is included in kMaxDraws, so at most 100 points are tried.
    const bool clear =
        std::any_of(buildings.begin(), buildings.end(), [&](const engine::Ref<engine::GameObject>& b) {
          return b && engine::math::Distance(b->transform().Position(), candidate) > kClearance;
        });
    if (clear || draw >= kMaxDraws) break;
    candidate = Candidate();
  }
  spawnPoint = candidate;
}

void NightGuestsControl::SpawnNightGuests(const std::string& enemy, const glm::vec3& point) {
  if (!parentNG) return;
  engine::GameObject* copy = engine().Templates().Instantiate(enemy, parentNG.Get());
  if (copy == nullptr) return;
  copy->transform().Position(point);
  copyNG = copy;
}

std::shared_ptr<NightGuestsControl::ObjectList> NightGuestsControl::FindDoorInBuildings() {
  allDoor->clear();
  for (const engine::Ref<engine::GameObject>& building : buildings) {
    // Skips parts destroyed since the list was gathered, and those without children, which are not
    // taken for doors.
    if (!building || building->Children().empty()) continue;
    engine::GameObject* parent = building->Parent();
    engine::GameObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    if (grandparent == nullptr) {
      platform::Current().Log().Warning("NightGuestsControl: " + building->Name() +
                                        " has no grandparent; no door");
      continue;
    }
    // Two parts under the same grandparent add it twice; the visitors take the first entry that
    // still exists, so repeats do not matter to them.
    allDoor->emplace_back(grandparent);
  }
  return allDoor;
}

// The best distance starts at 0 for the farthest and at 2000 for the nearest, and a target must
// beat it strictly, so the first of equals wins. Distances 12, 40 and 25 give 40 as the farthest
// and 12 as the nearest. The answer is kept in maxDistance or minDistance, which hold positions,
// not lengths, and outlive the call.
glm::vec3 NightGuestsControl::CalculateDistanceToTarget(const ObjectList& coordinates, bool minMax,
                                                        const engine::GameObject& whence) {
  tmpDist = minMax ? 0.0f : 2000.0f;
  const glm::vec3 from = whence.transform().Position();
  for (const engine::Ref<engine::GameObject>& target : coordinates) {
    if (!target) continue;
    const float distance = engine::math::Distance(target->transform().Position(), from);
    if (minMax ? distance > tmpDist : distance < tmpDist) {
      tmpDist = distance;
      (minMax ? maxDistance : minDistance) = target->transform().Position();
    }
  }
  return minMax ? maxDistance : minDistance;
}
