#pragma once
// The player's avatar built in code as the player template builds it: tagged "Player", a
// navigation agent, an optional carving obstacle, the animator of the content's player
// definition, the movement controller and the character controller. The object is filled while
// inactive, so creation sees every setting.
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/resources/Resources.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"

namespace vorlane::testing {

struct PlayerRig {
  engine::GameObject* object = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::NavObstacle* obstacle = nullptr;
  engine::Animator* animator = nullptr;
  PlayerMovementController* mover = nullptr;
  PlayerMainCharacterController* controller = nullptr;
};

struct PlayerRigSettings {
  glm::vec3 position{0, 0, 0};
  float movingSpeed = 3.5f;
  bool obstacle = false;
  // Adds what a test needs before the avatar's creation steps run (inventory components...).
  std::function<void(engine::GameObject&)> beforeCreation;
};

// The content folder's player definition becomes readable by this engine's animators, and its
// templates (the arrival vehicle) by its template loader.
inline void UseContentResources(engine::Engine& e) {
  const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
  e.Module<engine::Resources>().ContentRoot(content);
  e.Templates().ContentRoot(content);
}

inline PlayerRig MakePlayer(engine::Engine& e, const PlayerRigSettings& settings = {}) {
  UseContentResources(e);
  PlayerRig rig;
  rig.object = e.CreateObject("Player");
  rig.object->SetActive(false);
  rig.object->Tag("Player");
  rig.object->transform().Position(settings.position);
  rig.agent = rig.object->AddComponent<engine::NavAgent>();
  if (settings.obstacle) {
    rig.obstacle = rig.object->AddComponent<engine::NavObstacle>();
    rig.obstacle->shape = engine::NavObstacle::Shape::Cylinder;
    rig.obstacle->radius = 0.4f;
    rig.obstacle->carving = true;
  }
  rig.animator = rig.object->AddComponent<engine::Animator>();
  rig.animator->ControllerPath("Player/Player");
  rig.mover = rig.object->AddComponent<PlayerMovementController>();
  rig.mover->MovingSpeed = settings.movingSpeed;
  rig.controller = rig.object->AddComponent<PlayerMainCharacterController>();
  rig.controller->EnemyTag = {"Enemy"};
  rig.controller->InteractionTag = {"Resource"};
  if (settings.beforeCreation) settings.beforeCreation(*rig.object);
  rig.object->SetActive(true);
  return rig;
}

inline PlayerRig MakePlayer(engine::Engine& e, const glm::vec3& position) {
  PlayerRigSettings settings;
  settings.position = position;
  return MakePlayer(e, settings);
}

}  // namespace vorlane::testing
