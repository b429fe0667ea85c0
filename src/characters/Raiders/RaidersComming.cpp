/*
 * Rebuilds the march from the stored stage and start time, then animates what is left of it.
 * OnCreate derives the two line ends from the camp position, and RecalculateRaiderPosition turns
 * the time gone into an icon start and a remaining duration. OnFrame moves the icon between start
 * and finish and settles the raid on arrival. Settling and paying off both end in
 * ClearRaidersAttack, which stops the animation and forgets the start time. The stored stage
 * decides which of these steps may run.
 */
#include "characters/Raiders/RaidersComming.h"

#include <algorithm>
#include <optional>

#include "building/manager/BuildingAssistant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "quests/RaiderTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(RaidersComming);

namespace {

using Tessaro::Inventory::RaiderTrigger;

// The stored start, or none when it is absent or unreadable (then it is stamped anew).
std::optional<platform::DateTime> StoredStart() {
  if (!GP_PlayerPrefs::HasKey(RaidersComming::kStartKey)) return std::nullopt;
  // The default DateTime is passed as the fallback, so getting it back marks a value that could
  // not be read.
  const platform::DateTime start =
      GameManager::ReadTimestamp(RaidersComming::kStartKey, platform::DateTime{});
  if (start == platform::DateTime{}) return std::nullopt;
  return start;
}

}  // namespace

void RaidersComming::Describe(engine::TypeDescription& t) {
  t.Field("CoinPrice", &RaidersComming::CoinPrice);
  t.Field("TextPriceInBtn", &RaidersComming::TextPriceInBtn);
  t.Field("RaidersAttackPopup", &RaidersComming::RaidersAttackPopup);
  t.Field("HomeLock", &RaidersComming::HomeLock);
  t.Field("WrapperRaidersModel", &RaidersComming::WrapperRaidersModel);
  t.Field("RaideriesImage", &RaidersComming::RaideriesImage);
  t.Field("CountTimerObject", &RaidersComming::CountTimerObject);
  t.Method("RecalculateRaiderPosition", &RaidersComming::RecalculateRaiderPosition);
  t.Method("CancelRaidersAttack", &RaidersComming::CancelRaidersAttack);
}

// A negative length stops short of b. From (0,0,0) to (300,400,0) with -150 the distance 500
// becomes 350, giving (210,280,0).
glm::vec3 RaidersComming::Recalculate(const glm::vec3& a, const glm::vec3& b, float length) {
  const glm::vec3 way = b - a;
  return a + engine::math::Normalize(way) * (engine::math::Magnitude(way) + length);
}

void RaidersComming::OnCreate() {
  // Home is the origin here. For a camp at (300,400,0) the home end of the line is (90,120,0) and
  // the camp end (210,280,0).
  const glm::vec3 camp = PlayerPrefsX::GetVector3(kCampKey, engine::math::kZero);
  positionHomeLocation = Recalculate(camp, engine::math::kZero, kLineShortening);
  positionRaideriesLocation = Recalculate(engine::math::kZero, camp, kLineShortening);
}

void RaidersComming::OnBegin() {
  if (TextPriceInBtn) TextPriceInBtn->text = platform::culture::FormatInt(CoinPrice);
  FindLine();
  RecalculateRaiderPosition();
}

void RaidersComming::OnPause(bool paused) {
  if (!paused) RecalculateRaiderPosition();
}

void RaidersComming::FindLine() {
  LineSceneObject = engine::GameObject::Find(kLineName);
  LineRender = LineSceneObject ? LineSceneObject->GetComponent<engine::LineRenderer>() : nullptr;
}

void RaidersComming::SetLine(const glm::vec3& camp, const glm::vec3& home) {
  LineVector3[0] = camp;
  LineVector3[1] = home;
  if (!LineRender) return;
  LineRender->PositionCount(2);
  LineRender->SetPosition(0, camp);
  LineRender->SetPosition(1, home);
}

void RaidersComming::RecalculateRaiderPosition() {
  // Stage 60 clears the march, stage 40 rebuilds it, and any other stage leaves everything as it
  // is.
  const int32_t stage = GP_PlayerPrefs::GetInt(RaiderTrigger::kStatusKey, 0);
  if (stage == kOverStage) {
    FindLine();
    ClearRaidersAttack();
    return;
  }
  if (stage != kMarchStage) return;
  TwentyFoutHours = RaiderFloatSeconds = kMarchSeconds;
  RaideriesGoImageBoolRun = false;
  // The time already gone is worked into the icon's start and RaiderFloatSeconds below, so an old
  // count kept here would be added twice.
  ElapsedTime = 0;
  FindLine();
  platform::TamperResistantClock& clock = platform::Current().Clock();
  std::optional<platform::DateTime> start = StoredStart();
  // A march seen for the first time is stamped now. Writing it back is what lets later calls
  // measure from the same moment.
  if (!start) {
    start = clock.LocalNow();
    GameManager::WriteTimestamp(kStartKey, *start);
  }
  currentDate = clock.LocalNow();
  const auto elapsed =
      static_cast<int32_t>((currentDate - *start).count() / platform::DateTime::kTicksPerSecond);
  // After 3600 s, 7200 s remain and differenceTime is 3600 again.
  RaiderFloatSeconds = kMarchSeconds - elapsed;
  differenceTime = kMarchSeconds - RaiderFloatSeconds;
  DistancePerSecondX = positionRaideriesLocation.x / static_cast<float>(kMarchSeconds);
  DistancePerSecondY = positionRaideriesLocation.y / static_cast<float>(kMarchSeconds);
  SetLine({positionRaideriesLocation.x, positionRaideriesLocation.y, 0},
          {positionHomeLocation.x, positionHomeLocation.y, 0});
  const auto gone = static_cast<float>(elapsed);
  // The start moves from the camp end toward the origin with the time gone. With a camp end x of
  // 210 and 3600 s gone, 70 is taken off and then the shift of 20, which gives 120.
  RaiderStartImageVEctor3 = {positionRaideriesLocation.x - DistancePerSecondX * gone - kIconShift,
                             positionRaideriesLocation.y - DistancePerSecondY * gone - kIconShift, 0};
  RaiderFinishImageVEctor3 = {positionHomeLocation.x, positionHomeLocation.y, 0};
  if (RaideriesImage) {
    // Placed at its start now: left where a scene or an earlier march put it, the icon could
    // already stand on the finish and settle the raid at the next frame.
    RaideriesImage->transform().LocalPosition(RaiderStartImageVEctor3);
    RaideriesImage->SetActive(true);
  }
  RaideriesGoImageBoolRun = true;
  // Handles a march that ran out while the app was closed. It has to follow the flag being set,
  // because clearing resets it; OnFrame then returns early and does not divide by a remaining time
  // of zero.
  if (RaiderFloatSeconds <= 0) RaidersClearAfterAttack();
}

void RaidersComming::GoldRecalculate() {
  GameManager* manager = GameManager::Instance();
  // Without a manager the count is 0, so any positive CoinPrice is then out of reach.
  CoinNumber = manager != nullptr ? static_cast<int32_t>(manager->gold()) : 0;
}

void RaidersComming::OnFrame() {
  GoldRecalculate();
  if (WrapperRaidersModel && HomeLock) {
    WrapperRaidersModel->transform().LookAt(HomeLock->transform().Position(), -engine::math::kForward);
  }
  if (!RaideriesGoImageBoolRun || !RaideriesImage) return;
  engine::Transform& icon = RaideriesImage->transform();
  // Arrival is tested before the step, so the raid is settled on a frame that begins with the icon
  // at its finish.
  if (engine::math::Equal(icon.LocalPosition(), RaiderFinishImageVEctor3)) {
    RaidersClearAfterAttack();
    return;
  }
  ElapsedTime += engine().Time().DeltaTime();
  const float march = static_cast<float>(RaiderFloatSeconds);
  // The fraction runs over the remaining time, not the full march: 1800 s into a remaining 7200 s
  // puts the icon a quarter of the way, with 5400 s on the countdown.
  icon.LocalPosition(
      engine::math::Lerp(RaiderStartImageVEctor3, RaiderFinishImageVEctor3, ElapsedTime / march));
  ShowCountdown(std::max(0, static_cast<int32_t>(march - ElapsedTime)));
}

void RaidersComming::ShowCountdown(int32_t left) {
  // 5025 seconds split into 1 hour, 23 minutes and 45 seconds.
  hours = left / 3600;
  minutes = left % 3600 / 60;
  seconds = left % 60;
  if (!CountTimerObject) return;
  if (auto* text = CountTimerObject->GetComponent<engine::TextMesh>()) {
    using platform::culture::FormatInt;
    text->text = FormatInt(hours, 2) + ":" + FormatInt(minutes, 2) + ":" + FormatInt(seconds, 2);
  }
}

void RaidersComming::RaidersClearAfterAttack() {
  // The stage is moved on before the looting, so a second call skips this block and the loot is
  // not taken twice for one march.
  if (GP_PlayerPrefs::GetInt(RaiderTrigger::kStatusKey, 0) == kMarchStage) {
    GP_PlayerPrefs::SetInt(RaiderTrigger::kStatusKey, kOverStage);
    if (GameManager* manager = GameManager::Instance()) manager->RaiderLooting();
    BuildingAssistant::IsRaiderAttackPassed(true);
  }
  ClearRaidersAttack();
}

void RaidersComming::ClearRaidersAttack() {
  if (RaideriesImage) RaideriesImage->SetActive(false);
  RaideriesGoImageBoolRun = false;
  // Both points coincide at the origin, which leaves the line without length; LineVector3 is reset
  // with it.
  SetLine(engine::math::kZero, engine::math::kZero);
  ElapsedTime = 0;
  // A start left behind would make the next march count from the old time, and it could be over as
  // soon as it began.
  GP_PlayerPrefs::DeleteKey(kStartKey);
}

void RaidersComming::CancelRaidersAttack() {
  GameManager* manager = GameManager::Instance();
  // CoinNumber is the amount read by the latest GoldRecalculate. Holding exactly the price is
  // enough.
  if (CoinNumber < CoinPrice) {
    if (manager != nullptr) manager->OpenStore("Replenish energy", "coins");
    return;
  }
  if (manager != nullptr) manager->SaveGold(static_cast<float>(CoinNumber - CoinPrice));
  // Set before the recalculation, which would otherwise still see stage 40 and rebuild the march.
  // It also bypasses RaidersClearAfterAttack, so no loot is taken and no breach is marked.
  GP_PlayerPrefs::SetInt(RaiderTrigger::kStatusKey, kOverStage);
  RecalculateRaiderPosition();
  ClearRaidersAttack();
  if (RaidersAttackPopup) RaidersAttackPopup->SetActive(false);
}
