#include "locations/daynight/DayNightController.h"

#include <typeindex>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Light.h"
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
  t.Field("_currentStage", &DayNightController::_currentStage);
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
  if (platform::Installed()) return platform::Current().State<Event>().signal;
  static Event without_services;
  return without_services.signal;
}

float DayNightController::WorldTimeToInt(float time_Hours, float time_Minutes) {
  return (time_Hours + time_Minutes / 60.0f) / 24.0f;
}

void DayNightController::OnCreate() {
  _initialSunIntensity = MaxSunlightIntensity;
  _dawnTime = Fraction(DawnTime);
  _dayTime = Fraction(DayTime);
  _duskTime = Fraction(DuskTime);
  _nightTimePre = _dawnTime - 0.03f;
  _nightTimePost = Fraction(NightTime);
  if (_duskTime < _dayTime || _nightTimePost < _duskTime || _dawnTime > _dayTime) {
    engine::Report(engine::LogLevel::Error, "Day stages have not been correctly setup, disabling script.");
    Enabled(false);
  }
  if (Instance() != nullptr && Instance() != this) {
    engine::Remove(&gameObject());
    return;
  }
  engine().SetInstance(std::type_index(typeid(DayNightController)), this);
}

DayStages DayNightController::StageAt(float t) const {
  if (t <= _nightTimePre || t >= _nightTimePost) return DayStages::Night;
  if (t >= _duskTime) return DayStages::Dusk;
  if (t >= _dayTime) return DayStages::Day;
  if (t >= _dawnTime) return DayStages::Dawn;
  return _currentStage;  // the short gap before dawn keeps the stage
}

void DayNightController::UpdateIntensities(float t) {
  switch (_currentStage) {
    case DayStages::Dawn:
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
    case DayStages::Day: break;
  }
  if (Sun) Sun->intensity = _initialSunIntensity * intensityMultiplier;
  if (MoonLight) MoonLight->intensity = moonIntensityMultiplayer;
}

void DayNightController::OnFrame() {
  const GameManager* manager = GameManager::Instance();
  _currentTimeOfDay = manager ? manager->CurrentTimeOfDay() : 0.0f;
  const float t = _currentTimeOfDay;
  const DayStages stage = StageAt(t);
  if (stage != _currentStage) {
    _currentStage = stage;
    OnChangedDayStage().Emit(stage);
  }
  UpdateIntensities(t);
  if (auto* player = PlayerMainCharacterController::Instance()) {
    switch (_currentStage) {
      case DayStages::Dawn:
      case DayStages::Dusk: player->FlashlightState(true, true, moonIntensityMultiplayer); break;
      case DayStages::Day: player->FlashlightState(false, false, 1); break;
      case DayStages::Night: player->FlashlightState(true, true, 1); break;
    }
  }
}
