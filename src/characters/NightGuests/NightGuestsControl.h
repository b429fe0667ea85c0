#pragma once
// The home's night visitor: a roll at scene start decides whether one comes during this visit;
// once night has fallen it is placed at a random point of the base under "NightGuestsParent",
// and at dawn the visitors are told to leave. It answers their questions about the doors (one
// list shared by all) and the farthest exit.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "startup/state/WorldTime.h"

class DayNightController;

class NightGuestsControl : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr std::string_view kParentName = "NightGuestsParent";
  static constexpr std::string_view kDayNightName = "DayNightCycle";
  static constexpr float kSpawnArea = 32;
  static constexpr float kClearance = 10;
  // Draws of a placement before the last one stands.
  static constexpr int kMaxDraws = 100;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  // This visit's roll: min(level / 100 x 2, 30) against a draw in [0, 1].
  bool CalculateChance();
  void FindPointForSpawn();
  void SpawnNightGuests(const std::string& enemy, const glm::vec3& point);
  // Refills the shared list with the grandparents of the "Destructible" objects that have children.
  std::shared_ptr<ObjectList> FindDoorInBuildings();
  // The farthest (minMax) or nearest object of `coordinates` from `whence`; the earlier answer
  // when none qualifies.
  glm::vec3 CalculateDistanceToTarget(const ObjectList& coordinates, bool minMax,
                                      const engine::GameObject& whence);

  engine::Ref<DayNightController> dayNightControllerScript;
  float rndChance = 0;
  float chanceSpawn = 0;
  int32_t levelPlayer = 8;
  bool startSpawnBool = false;
  engine::Ref<engine::GameObject> copyNG;
  std::vector<std::string> typeOfEnemies;  // the first is the visitor's template
  engine::Ref<engine::GameObject> parentNG;
  glm::vec3 spawnPoint{0};
  WorldTime time;
  bool chanceBool = false;
  ObjectList destroyPoints;
  ObjectList buildings;
  float tmpDist = 0;
  glm::vec3 minDistance{0};
  glm::vec3 maxDistance{0};
  // Shared by every visitor: refilled in place.
  std::shared_ptr<ObjectList> allDoor = std::make_shared<ObjectList>();
  bool morning = false;
};
