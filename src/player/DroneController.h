#pragma once
// The revival drone: it flies to its hover point over the dead player in 3 s, works for 1.2 s,
// revives the player and flies off for 3 s, then removes itself.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class DroneController : public engine::Component {
 public:
  enum class DroneState : int32_t { None = 0, MoveToPlayer = 1, Reanimation = 2, MoveFromPlayer = 3 };

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{0};
  glm::vec3 _startPos{0};
  glm::vec3 _endPos{0};
  float translationTime = 3;
  float reanimationTime = 1.2f;
  float translationOutTime = 3;
  float timer = 0;
  engine::Ref<engine::GameObject> effect;
  DroneState droneState = DroneState::MoveToPlayer;
  glm::vec3 offsetOut{10, 0, 10};

 private:
  void FacePlayer();
};
