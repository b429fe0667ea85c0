/*
 * Takes a raid through three stages held in two flags: counting down (waitingForRaiders), raiders
 * out (both flags false) and raid succeeded (raidCompleted). OnBegin works out the seconds left
 * from the stored stamp; OnFrame tests the stages in order, so more than one can pass in a single
 * frame. The stamp is deleted here only on success, so until then a later OnBegin counts from the
 * same moment.
 */
#include "locations/home/LocationRaiderManager.h"

#include <chrono>
#include <optional>

#include "building/manager/BuildingAssistant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "hud/Status.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "quests/AttackDialog.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationRaiderManager);

namespace {

constexpr std::size_t kRaiders = 3;

// A missing Status or popup counts as not shown: it cannot make the raid succeed, nor can it hold
// back the report.
bool DeathPopupShown() {
  Status* hud = Status::Instance();
  engine::GameObject* popup = hud != nullptr ? hud->deathPopUp.Get() : nullptr;
  return popup != nullptr && popup->ActiveInHierarchy();
}

}  // namespace

void LocationRaiderManager::Describe(engine::TypeDescription& t) {
  t.Field("RaiderTemplate", &LocationRaiderManager::RaiderTemplate);
  t.Names("RaiderTemplate", engine::ResourceKind::Template);
  t.Field("SpawnPoints", &LocationRaiderManager::SpawnPoints);
}

void LocationRaiderManager::OnBegin() {
  std::optional<platform::DateTime> stamp;
  if (GP_PlayerPrefs::HasKey(kStampKey)) {
    const std::string text = GP_PlayerPrefs::GetString(kStampKey, "");
    const auto binary = platform::culture::ParseInt64(text);
    if (binary) stamp = platform::DateTime::FromBinary(*binary, platform::Current().Device());
    // The raider marker writes the stamp only when it is missing, so a damaged one stays.
    if (!stamp) platform::Current().Log().Error("RaideriesIsComming holds no date-time: \"" + text + "\"");
  }
  // Reached both without a stamp and with an unreadable one; either way there is no march to
  // count.
  if (!stamp) {
    waitingForRaiders = false;
    engine::Remove(&gameObject());
    return;
  }
  RaiderFloatSeconds = kMarchSeconds;
  currentDate = platform::Current().Clock().LocalNow();
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(currentDate - *stamp);
  // A stamp 3000 s old leaves 7800. One 12000 s old leaves -1200, which the first check in OnFrame
  // already takes as run out.
  RaiderFloatSeconds -= static_cast<std::int32_t>(elapsed.count());
}

void LocationRaiderManager::OnFrame() {
  if (waitingForRaiders) {
    tmpTimer += engine().Time().DeltaTime();
    // The count is looked at once a second, so a march already over shows its raiders a second
    // after the home opens.
    if (tmpTimer > 1) {
      RaiderFloatSeconds -= 1;
      // One second is taken off instead of clearing the timer, so the fraction carries over: 1.02
      // leaves 0.02 towards the next second.
      tmpTimer -= 1;
      // Zero still waits: with 1 left, the first check gives 0 and the second gives -1, which
      // spawns the raiders.
      if (RaiderFloatSeconds < 0) {
        SpawnRaiders();
        waitingForRaiders = false;
      }
    }
  }
  if (!waitingForRaiders && !raidCompleted && DeathPopupShown()) RaidSucceeded();
  GameManager* game = GameManager::Instance();
  // The raid succeeds while the popup is up, so the report comes in a later frame, once the popup
  // has gone. While raiderItems is empty the manager stays and asks again each frame.
  if (raidCompleted && game != nullptr && !game->raiderItems.empty() && !DeathPopupShown()) {
    auto* manager = Velkin::Pallimor::InventoryManager::instance();
    if (auto* report = manager != nullptr ? manager->attackDialog.Get() : nullptr) report->Show();
    engine::Remove(&gameObject());
  }
}

void LocationRaiderManager::RaidSucceeded() {
  // Set at once, because the popup stays up for many frames and OnFrame would otherwise come here
  // in each of them.
  raidCompleted = true;
  // Frees the key, so that a new march can be stamped.
  GP_PlayerPrefs::DeleteKey(kStampKey);
  GP_PlayerPrefs::SetInt("RaiderStatus", 60);
  for (const auto& raider : raiders) {
    // A raider may be gone before the raid succeeds, hence the test of each reference.
    if (engine::GameObject* o = raider.Get()) engine::Remove(o);
  }
  raiders.clear();
  if (GameManager* game = GameManager::Instance()) game->RaiderLooting();
  if (BuildingAssistant* building = BuildingAssistant::Instance()) {
    BuildingAssistant::IsRaiderAttackPassed(true);
    building->ResetBuildingContainer();
    building->RunRaiderAttack();
    building->DrawBuildedItems();
  }
}

void LocationRaiderManager::SpawnRaiders() {
  engine::Templates& templates = engine().Templates();
  // The limit counts points, not raiders: with four points and the second unset, the first and
  // third get a raider and the fourth is not tried.
  for (std::size_t i = 0; i < SpawnPoints.size() && i < kRaiders; ++i) {
    engine::GameObject* point = SpawnPoints[i].Get();
    if (point == nullptr) continue;
    engine::GameObject* raider = templates.Instantiate(RaiderTemplate, point->transform().Position(),
                                                       engine::math::Identity(), &gameObject());
    if (raider != nullptr) raiders.emplace_back(raider);
  }
}
