#pragma once
// The day–night light of a location, on the scene object "DayNightCycle": turns GameManager's
// time of day into the stage of the day, the sun's and moon's light, the scene's ambient colour,
// the sun's place on its circle and the player's flashlight, and announces every change of stage.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "locations/daynight/DayStages.h"
#include "startup/state/WorldTime.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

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
  glm::vec4 DuskAmbience{0, 0, 0, 1}, DayAmbience{0, 0, 0, 1}, DawnAmbience{0, 0, 0, 1},
      NightAmbience{0, 0, 0, 1};
  DayStages _currentStage = DayStages::Dawn;
  // The centre of the sun's circle.
  engine::Ref<engine::GameObject> Center;
  float SunMoonRotationRadius = 20;
  engine::Ref<engine::Light> Sun;
  float MaxSunlightIntensity = 2.4f;
  engine::Ref<engine::Light> MoonLight;
  float sunAngle = 0;
  float intensityMultiplier = 1;
  float moonIntensityMultiplayer = 0;
  float maxMoonIntensityMultiplayer = 0;

 private:
  DayStages StageAt(float t) const;
  void UpdateIntensities(float t);
  void UpdateAmbience(float t) const;
  void SwitchMoon() const;
  void PlaceSun(float t);
  void UpdateFlashlight() const;

  static constexpr float _eigthDay = 0.125f;  // sic
  static constexpr float _quarterDay = 0.25f;

  float _dawnTime = 0, _dayTime = 0, _duskTime = 0, _nightTimePre = 0, _nightTimePost = 0;
  float _initialSunIntensity = 0;
  float _currentTimeOfDay = 0;
};
