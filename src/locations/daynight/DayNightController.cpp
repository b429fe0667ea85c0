/*
 * Times here are fractions of a day from 0 to 1. OnCreate converts the four configured times once;
 * from then on OnFrame reads the manager's current time, lets StageAt choose the stage and emits
 * the signal if it changed, then runs the update steps on that same time and stage.
 * UpdateIntensities has to come before UpdateFlashlight, which passes on the moon multiplier
 * computed there.
 */
#include "locations/daynight/DayNightController.h"

#include <typeindex>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(DayNightController);

namespace {

float Fraction(const WorldTime& time) {
  return DayNightController::WorldTimeToInt(static_cast<float>(time.Hours), static_cast<float>(time.Minutes));
}

}  // namespace

void DayNightController::Describe(engine::TypeDescription& t) {
  t.Field("DawnTime", &DayNightController::DawnTime);
  t.Field("DayTime", &DayNightController::DayTime);
  t.Field("DuskTime", &DayNightController::DuskTime);
  t.Field("NightTime", &DayNightController::NightTime);
  t.Field("DuskAmbience", &DayNightController::DuskAmbience);
  t.Field("DayAmbience", &DayNightController::DayAmbience);
  t.Field("DawnAmbience", &DayNightController::DawnAmbience);
  t.Field("NightAmbience", &DayNightController::NightAmbience);
  t.Field("_currentStage", &DayNightController::_currentStage);
  t.Field("Center", &DayNightController::Center);
  t.Field("SunMoonRotationRadius", &DayNightController::SunMoonRotationRadius);
  t.Field("Sun", &DayNightController::Sun);
  t.Field("MaxSunlightIntensity", &DayNightController::MaxSunlightIntensity);
  t.Field("MoonLight", &DayNightController::MoonLight);
  t.Field("maxMoonIntensityMultiplayer", &DayNightController::maxMoonIntensityMultiplayer);
}

DayNightController* DayNightController::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<DayNightController*>(e->InstanceOf(std::type_index(typeid(DayNightController))))
           : nullptr;
}

engine::Signal<DayStages>& DayNightController::OnChangedDayStage() {
  struct Event {
    engine::Signal<DayStages> signal;
  };
  // With services installed the signal lives in their state; without them a function-local static
  // takes its place, so callers get a usable signal either way.
  if (platform::Installed()) return platform::Current().State<Event>().signal;
  static Event without_services;
  return without_services.signal;
}

// Returns a fraction of the day, not an integer: 06:30 gives (6 + 30 / 60) / 24, about 0.271.
float DayNightController::WorldTimeToInt(float time_Hours, float time_Minutes) {
  return (time_Hours + time_Minutes / 60.0f) / 24.0f;
}

void DayNightController::OnCreate() {
  // Copied once, so a later change of MaxSunlightIntensity does not reach the sun.
  _initialSunIntensity = MaxSunlightIntensity;
  _dawnTime = Fraction(DawnTime);
  _dayTime = Fraction(DayTime);
  _duskTime = Fraction(DuskTime);
  // Night ends 0.03 of a day, about 43 minutes, before dawn: with dawn at 06:00 (0.25) the limit
  // is 0.22.
  _nightTimePre = _dawnTime - 0.03f;
  _nightTimePost = Fraction(NightTime);
  if (_duskTime < _dayTime || _nightTimePost < _duskTime || _dawnTime > _dayTime) {
    engine::Report(engine::LogLevel::Error, "Day stages have not been correctly setup, disabling script.");
    Enabled(false);
  }
  // A second controller removes its whole game object and returns before it could replace the
  // registered one.
  if (Instance() != nullptr && Instance() != this) {
    engine::Remove(&gameObject());
    return;
  }
  engine().SetInstance(std::type_index(typeid(DayNightController)), this);
}

// Night wraps around midnight, hence the two-sided test; the rest goes from the latest start to
// the earliest, so the first match wins. With 06:00, 08:00, 18:00 and 20:00, 0.9 and 0.1 are
// Night, 0.5 is Day, and 0.23 falls in the gap.
DayStages DayNightController::StageAt(float t) const {
  if (t <= _nightTimePre || t >= _nightTimePost) return DayStages::Night;
  if (t >= _duskTime) return DayStages::Dusk;
  if (t >= _dayTime) return DayStages::Day;
  if (t >= _dawnTime) return DayStages::Dawn;
  return _currentStage;  // the short gap before dawn keeps the stage
}

void DayNightController::UpdateIntensities(float t) {
  if (Sun) Sun->transform().LocalEulerAngles({t * 360 - 90, 170, 0});
  switch (_currentStage) {
    case DayStages::Dawn:
      // The share of dawn already past: from 0.25 to 0.333, a time of 0.292 gives about 0.5, so
      // sun and moon each get half their maximum.
      intensityMultiplier = engine::math::Clamp01((t - _dawnTime) / (_dayTime - _dawnTime));
      moonIntensityMultiplayer = (1 - intensityMultiplier) * maxMoonIntensityMultiplayer;
      break;
    case DayStages::Dusk:
      intensityMultiplier = engine::math::Clamp01((_nightTimePost - t) / (_nightTimePost - _duskTime));
      moonIntensityMultiplayer = (1 - intensityMultiplier) * maxMoonIntensityMultiplayer;
      break;
    case DayStages::Night:
      intensityMultiplier = 0;
      moonIntensityMultiplayer = maxMoonIntensityMultiplayer;
      break;
    // Day carries both multipliers over; if the first frame already falls in the day, these are
    // the defaults 1 and 0.
    case DayStages::Day: break;
  }
  if (Sun) Sun->intensity = _initialSunIntensity * intensityMultiplier;
  if (MoonLight) MoonLight->intensity = moonIntensityMultiplayer;
}

void DayNightController::UpdateAmbience(float t) const {
  engine::RenderSettings* settings = engine::RenderSettings::Current();
  if (settings == nullptr) return;
  const auto blend = [](const glm::vec4& from, const glm::vec4& to, float factor) {
    return glm::mix(from, to, engine::math::Clamp01(factor));
  };
  switch (_currentStage) {
    case DayStages::Dawn:
      settings->AmbientLight(blend(NightAmbience, DawnAmbience, (t - _dawnTime) / (_dayTime - _dawnTime)));
      break;
    case DayStages::Day:
      // The blend lasts 0.375 of a day, nine hours, whatever DuskTime is: a day starting at 08:00
      // reaches DayAmbience at 17:00.
      settings->AmbientLight(blend(DawnAmbience, DayAmbience, (t - _dayTime) / (_quarterDay + _eigthDay)));
      break;
    case DayStages::Dusk: {
      // Runs from 0 to 1 over dusk and is split in two: 0.25 is halfway from day to dusk colour,
      // 0.75 halfway from dusk to night. Both halves meet at DuskAmbience, so the colour does not
      // jump.
      const float a = 1 - engine::math::Clamp01((_nightTimePost - t) / (_nightTimePost - _duskTime));
      settings->AmbientLight(a < 0.5f ? blend(DayAmbience, DuskAmbience, 2 * a)
                                      : blend(DuskAmbience, NightAmbience, 2 * (a - 0.5f)));
      break;
    }
    case DayStages::Night: settings->AmbientLight(NightAmbience); break;
  }
}

void DayNightController::SwitchMoon() const {
  // Without a moon light the sun's object is not switched off either; its intensity is 0 at night
  // anyway.
  if (!MoonLight) return;
  const bool night = _currentStage == DayStages::Night;
  MoonLight->Enabled(night);
  if (Sun) Sun->gameObject().SetActive(!night);
}

void DayNightController::PlaceSun(float t) {
  // Zero at dawn, when the sun is level with the centre; a quarter of a day later it is 90 and the
  // sun stands at the top of its circle.
  sunAngle = (t - _dawnTime) * 360;
  if (!Sun) return;
  glm::vec3 centre = Center ? Center->transform().Position() : glm::vec3{0};
  centre.y -= 0.5f;
  const glm::quat turn = engine::math::FromEuler({0, 0, sunAngle});
  engine::Transform& sun = Sun->transform();
  sun.Position(centre + turn * glm::vec3{SunMoonRotationRadius, 0, 0});
  sun.LookAt(centre);
}

void DayNightController::UpdateFlashlight() const {
  auto* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  switch (_currentStage) {
    case DayStages::Dawn:
    case DayStages::Dusk: player->FlashlightState(true, true, moonIntensityMultiplayer); break;
    case DayStages::Day: player->FlashlightState(false, false, 1); break;
    case DayStages::Night: player->FlashlightState(true, true, 1); break;
  }
}

void DayNightController::OnFrame() {
  const GameManager* manager = GameManager::Instance();
  _currentTimeOfDay = manager ? manager->CurrentTimeOfDay() : 0.0f;
  const float t = _currentTimeOfDay;
  const DayStages stage = StageAt(t);
  // The field is set before the signal, so a listener reading it sees the new stage. A first frame
  // that matches the initial stage emits nothing.
  if (stage != _currentStage) {
    _currentStage = stage;
    OnChangedDayStage().Emit(stage);
  }
  UpdateIntensities(t);
  UpdateAmbience(t);
  SwitchMoon();
  PlaceSun(t);
  UpdateFlashlight();
}
