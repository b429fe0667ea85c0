#pragma once
// The starter kit's camera follower on the camera rig of a location: each late frame it glides
// the rig after its target with a fixed offset, critically damped over two frames' time, so the
// approach counted in frames is the same at any frame rate. LookAt places the rig at once. While
// the player is the target and arrives by vehicle, the rig holds where LookAt put it.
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
  void OnLateFrame() override;
  // The rig at position + offset at once; the smoothing state is kept.
  void LookAt(const glm::vec3& position);

  // One smoothing step from `position` towards `goal` over `dt`; `velocity` carries over.
  static glm::vec3 SmoothStep(const glm::vec3& position, const glm::vec3& goal, glm::vec3& velocity,
                              float dt);

  // A removed target reads empty, and the rig then stays where it is.
  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{0, 7.5f, 0};
  glm::vec3 velocity{0};
};
