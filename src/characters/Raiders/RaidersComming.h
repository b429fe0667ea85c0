#pragma once
// The raiders' march on the home base as the world map shows it: a line from the raider camp to
// the home, the gang's icon moving along it, the gang's model facing home, a countdown
// "hh:mm:ss" and the pay-off popup. The march lasts 10800 s from a stored start ("RaideriesIsComming")
// and goes on while the app is closed; everything here is recomputed at start and on resuming.
// Run out on the map, the raid is settled without a fight: stage 60, the loot taken and the
// base marked for a raider breach. Paid off: stage 60 alone.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "platform/time/DateTime.h"

namespace engine {
class GameObject;
class LineRenderer;
class Text;
}  // namespace engine

class RaidersComming : public engine::Component {
 public:
  static constexpr std::string_view kStartKey = "RaideriesIsComming";
  static constexpr std::string_view kCampKey = "RaidersVector3Position";
  static constexpr std::string_view kLineName = "RaideriesLineRenderer";
  static constexpr int32_t kMarchStage = 40;
  static constexpr int32_t kOverStage = 60;
  static constexpr int32_t kMarchSeconds = 10800;
  // The line stops this far short of the camp and of the home.
  static constexpr float kLineShortening = -150;
  // The icon starts this far left and below the camp end.
  static constexpr float kIconShift = 20;

  static void Describe(engine::TypeDescription& t);
  // A + normalised(B - A) * (|B - A| + length).
  static glm::vec3 Recalculate(const glm::vec3& a, const glm::vec3& b, float length);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void RecalculateRaiderPosition();
  void GoldRecalculate();
  // Settles the raid: at stage 40, stage 60, the loot and the breach; the march cleared anyway.
  void RaidersClearAfterAttack();
  // The icon hidden, the line at the origin, the start date deleted.
  void ClearRaidersAttack();
  // The pay button: too little gold opens the store's coins; otherwise the raid is bought off.
  void CancelRaidersAttack();

  int32_t CoinPrice = 0;
  engine::Ref<engine::Text> TextPriceInBtn;
  engine::Ref<engine::GameObject> RaidersAttackPopup;
  engine::Ref<engine::GameObject> HomeLock;
  engine::Ref<engine::GameObject> WrapperRaidersModel;
  engine::Ref<engine::GameObject> RaideriesImage;
  engine::Ref<engine::GameObject> CountTimerObject;

  int32_t CoinNumber = 0;
  bool RaideriesGoImageBoolRun = false;
  float ElapsedTime = 0;
  engine::Ref<engine::GameObject> LineSceneObject;
  engine::Ref<engine::LineRenderer> LineRender;
  glm::vec3 LineVector3[2]{};
  // Named as the map's scene data names them.
  glm::vec3 RaiderStartImageVEctor3{0};
  glm::vec3 RaiderFinishImageVEctor3{0};
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t RaiderFloatSeconds = 0;
  int32_t TwentyFoutHours = kMarchSeconds;
  int32_t differenceTime = 0;
  glm::vec3 positionRaideriesLocation{0};
  glm::vec3 positionHomeLocation{0};
  platform::DateTime currentDate;
  float DistancePerSecondX = 0;
  float DistancePerSecondY = 0;

 private:
  void FindLine();
  void SetLine(const glm::vec3& camp, const glm::vec3& home);
  void ShowCountdown(int32_t left);
};
