#pragma once
// The starter kit's camera follower on the camera rig of a location. So far the jump the game
// asks of it: LookAt places the rig at a position plus its offset at once.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class FollowTarget : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The most recently created follower; a later one replaces an earlier one.
  static FollowTarget* Instance();

  void OnCreate() override;
  // The rig at position + offset at once; the smoothing state is kept.
  void LookAt(const glm::vec3& position);

  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{0, 7.5f, 0};
  glm::vec3 velocity{0};
};
