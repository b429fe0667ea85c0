#pragma once
// The horde marker of the world map: crawls along a line from the zombies' place to the home over
// the 24 hours of the stored approach and shows the time left; on arrival it flags the wave at
// home, and an approach that ran out while the map was closed flags the wear of an absent wave.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "platform/time/DateTime.h"

namespace engine {
class LineRenderer;
}

class ZombiesHordeComming : public engine::Component {
 public:
  static constexpr std::string_view kLineObjectName = "ZombiesLineRenderer";

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  // Recomputes the countdown and the marker's path from the stored stamp.
  void RecalculateZombPosition();

  engine::Ref<engine::GameObject> ZombiesLock;
  engine::Ref<engine::GameObject> HomeLock;
  engine::Ref<engine::GameObject> ZombiesImage;
  engine::Ref<engine::GameObject> CountTimerObject;

  bool ZombiesGoImageBoolRun = false;
  float ElapsedTime = 0;
  engine::Ref<engine::GameObject> LineSceneObject;
  engine::Ref<engine::LineRenderer> LineRender;
  std::array<glm::vec3, 2> LineVector3{};
  glm::vec3 ZombStartImageVEctor3{0};
  glm::vec3 ZombFinishImageVEctor3{0};
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t ZombFloatSeconds = 86400;
  glm::vec3 positionZombiesLocation{0};
  glm::vec3 positionHomeLocation{0};
  platform::DateTime currentDate;
  int32_t TwentyFoutHours = 86400;
  int32_t differenceTime = 0;
  float DistancePerSecondX = 0;
  float DistancePerSecondY = 0;

 private:
  void ShowCountdown();
  void Arrive();
  void SetLine();
};
