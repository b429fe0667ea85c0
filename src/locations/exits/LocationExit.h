#pragma once
// An exit at the edge of a location: the player walking in saves the carried collections and the
// location and goes through the loading scene to SceneNameTo. At home the exit holds a new player
// back once, until something is built: a popup and a navigation obstacle, and the next entry
// after stepping out leaves. A scene is left once, whichever of its exits is entered.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class NavObstacle;
}

class LocationExit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  static constexpr const char* kHome = "Level01";
  static constexpr const char* kFirstExitKey = "isHomeLocationFirstExit";
  static constexpr const char* kShownKey = "isShowedLocationExitMess";

  // The obstacle off, and on again at home for a new player with nothing built.
  void OnBegin() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  void ExitFromLocation();
  void OffNavmeshObstacleOnWalls();

  std::string SceneNameTo;
  bool ChangeNextSceneEnterPosition = false;
  std::vector<engine::Ref<engine::NavObstacle>> walls;
  engine::Ref<engine::NavObstacle> navMeshObstacle;

 private:
  // In the home scene with nothing built.
  bool HomeWithNothingBuilt() const;
  bool left_ = false;
};
