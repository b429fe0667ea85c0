/*
 * Turns a stored start stamp into a marker moving between two map points. Recalculation runs at
 * the start and on each return from a pause: it works out the seconds left, the ends of the line
 * and the marker's start and finish, then raises ZombiesGoImageBoolRun. While that flag is up,
 * each frame adds to ElapsedTime, places the marker and writes the countdown, until the marker
 * stands on its finish and the arrival is recorded.
 */
#include "characters/Wave/ZombiesHordeComming.h"

#include <algorithm>
#include <limits>
#include <string>

#include "characters/Wave/HordeApproach.h"
#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(ZombiesHordeComming);

namespace {

// Subtracted from the zombies' point and added to the home's. The marker's start adds 110 and 60
// back, so with no time past it stands at the lock's own x and at its y + 10.
constexpr glm::vec3 kShift{110, 50, 0};

}  // namespace

void ZombiesHordeComming::Describe(engine::TypeDescription& t) {
  t.Field("ZombiesLock", &ZombiesHordeComming::ZombiesLock);
  t.Field("HomeLock", &ZombiesHordeComming::HomeLock);
  t.Field("ZombiesImage", &ZombiesHordeComming::ZombiesImage);
  t.Field("CountTimerObject", &ZombiesHordeComming::CountTimerObject);
}

void ZombiesHordeComming::OnBegin() { RecalculateZombPosition(); }

// ElapsedTime grows by frame time alone, so after a pause the countdown is rebuilt from the clock
// and the stored stamp.
void ZombiesHordeComming::OnPause(bool paused) {
  if (!paused) RecalculateZombPosition();
}

void ZombiesHordeComming::RecalculateZombPosition() {
  TwentyFoutHours = HordeApproach::kTwentyFourHours;
  // Lowered first, so a recalculation that stops at missing map points leaves OnFrame idle.
  ZombiesGoImageBoolRun = false;
  ElapsedTime = 0;
  if (!ZombiesLock || !HomeLock) {
    platform::Current().Log().Warning("ZombiesHordeComming: no map points; no horde marker");
    return;
  }
  positionZombiesLocation = ZombiesLock->transform().LocalPosition();
  positionHomeLocation = HomeLock->transform().LocalPosition();
  LineSceneObject = engine::GameObject::Find(kLineObjectName);
  LineRender = LineSceneObject ? LineSceneObject->GetComponent<engine::LineRenderer>() : nullptr;
  positionZombiesLocation -= kShift;
  positionHomeLocation += kShift;

  int64_t left = TwentyFoutHours;
  std::optional<platform::DateTime> began = HordeApproach::Read(HordeApproach::kBeganKey);
  // Without a readable stamp a new approach begins now; if the second read gives nothing either, a
  // full day is left.
  if (!began) {
    HordeApproach::Begin();
    began = HordeApproach::Read(HordeApproach::kBeganKey);
  }
  currentDate = platform::Current().Clock().LocalNow();
  if (began) left -= HordeApproach::WholeSecondsBetween(*began, currentDate);
  if (left <= 0) {
    PlayerPrefsX::SetBool(HordeApproach::kPassedKey, true);
    HordeApproach::Clear();
    left = TwentyFoutHours;
  }
  // A stamp in the future (a clock set back) leaves more than a day; keep it within an int.
  ZombFloatSeconds = static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));

  // Six hours in, 64800 seconds are left and this is 21600. A shifted x of 400 then starts the
  // marker at 400 - 100 + 110 = 410. A stamp in the future makes the value negative.
  differenceTime = TwentyFoutHours - ZombFloatSeconds;
  DistancePerSecondX = positionZombiesLocation.x / static_cast<float>(TwentyFoutHours);
  DistancePerSecondY = positionZombiesLocation.y / static_cast<float>(TwentyFoutHours);
  LineVector3[0] = glm::vec3(positionZombiesLocation.x + 150, positionZombiesLocation.y + 50, 0);
  LineVector3[1] = glm::vec3(positionHomeLocation.x, positionHomeLocation.y, 0);
  SetLine();
  const auto past = static_cast<float>(differenceTime);
  ZombStartImageVEctor3 = glm::vec3(positionZombiesLocation.x - DistancePerSecondX * past + 110,
                                    positionZombiesLocation.y - DistancePerSecondY * past + 60, 0);
  ZombFinishImageVEctor3 = glm::vec3(positionHomeLocation.x, positionHomeLocation.y, 0);
  if (ZombiesImage) ZombiesImage->SetActive(true);
  ZombiesGoImageBoolRun = true;
}

void ZombiesHordeComming::SetLine() {
  if (!LineRender) return;
  LineRender->PositionCount(2);
  LineRender->SetPosition(0, LineVector3[0]);
  LineRender->SetPosition(1, LineVector3[1]);
}

void ZombiesHordeComming::OnFrame() {
  if (!ZombiesGoImageBoolRun || !ZombiesImage) return;
  engine::Transform& marker = ZombiesImage->transform();
  // One frame puts the marker exactly on the finish and the next one recognises it, so Arrive runs
  // a frame later.
  if (!engine::math::Equal(marker.LocalPosition(), ZombFinishImageVEctor3)) {
    ElapsedTime += engine().Time().DeltaTime();
    const float fraction = ElapsedTime / static_cast<float>(ZombFloatSeconds);
    // At the end exactly: a lerp's rounding could keep it a hair short for good.
    marker.LocalPosition(fraction >= 1
                             ? ZombFinishImageVEctor3
                             : engine::math::Lerp(ZombStartImageVEctor3, ZombFinishImageVEctor3, fraction));
    ShowCountdown();
  } else {
    Arrive();
  }
}

void ZombiesHordeComming::ShowCountdown() {
  const auto s = static_cast<int32_t>(static_cast<float>(ZombFloatSeconds) - ElapsedTime);
  hours = s / 3600;
  minutes = (s % 3600) / 60;
  seconds = s % 60;
  if (!CountTimerObject) return;
  if (auto* text = CountTimerObject->GetComponent<engine::TextMesh>()) {
    using platform::culture::FormatInt;
    text->text = FormatInt(hours, 2) + ":" + FormatInt(minutes, 2) + ":" + FormatInt(seconds, 2);
  }
}

// Relies on OnFrame having checked ZombiesImage. Lowering the flag keeps it from running again on
// the next frame, and the zeroed points fold the line to nothing.
void ZombiesHordeComming::Arrive() {
  PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
  ZombiesImage->SetActive(false);
  ZombiesGoImageBoolRun = false;
  LineVector3 = {};
  SetLine();
  ElapsedTime = 0;
  HordeApproach::Clear();
}
