#pragma once
// The day–night light of a location, on the scene object "DayNightCycle": turns GameManager's
// time of day into the stage of the day, the sun's and moon's share of their light and the
// player's flashlight, and announces every change of stage. The ambient colour and the sun's
// circle come with the location scenes.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "locations/daynight/DayStages.h"
#include "startup/state/WorldTime.h"

namespace engine {
class Light;
}

class DayNightController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The live controller, or null.
  static DayNightController* Instance();
  // Raised with the new stage on every change of stage (kept with the installed services, so it
  // outlives scenes: subscribers leave on deactivation).
  static engine::Signal<DayStages>& OnChangedDayStage();
  static float WorldTimeToInt(float time_Hours, float time_Minutes);

  void OnCreate() override;
  void OnFrame() override;

  WorldTime DawnTime, DayTime, DuskTime, NightTime;
  DayStages _currentStage = DayStages::Dawn;
  engine::Ref<engine::Light> Sun;
  float MaxSunlightIntensity = 2.4f;
  engine::Ref<engine::Light> MoonLight;
  float intensityMultiplier = 1;
  float moonIntensityMultiplayer = 0;
  float maxMoonIntensityMultiplayer = 0;

 private:
  DayStages StageAt(float t) const;
  void UpdateIntensities(float t);

  float _dawnTime = 0, _dayTime = 0, _duskTime = 0, _nightTimePre = 0, _nightTimePost = 0;
  float _initialSunIntensity = 0;
  float _currentTimeOfDay = 0;
};
