#pragma once
// A joint of a ragdoll: it hangs its object's rigid body on another body (none: on the world)
// at an anchor, twisting about `axis` between the low and high twist limits and swinging about
// `swingAxis` and the axis across both within the two swing limits (degrees). The anchor does
// not move along any axis. The joint takes effect between the bodies Bullet moves, placed as
// the bodies stand when the joint or a body joins the world. A joint whose connected body goes
// hangs on the world where it is.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/physics/SoftJointLimitSpring.h"

namespace engine {

class Rigidbody;

class CharacterJoint final : public Component {
 public:
  static void Describe(TypeDescription& t);

  Ref<Rigidbody> connectedBody;
  glm::vec3 anchor{0, 0, 0};  // in the object's local space
  glm::vec3 axis{1, 0, 0};
  glm::vec3 connectedAnchor{0, 0, 0};  // in the connected body's local space
  glm::vec3 swingAxis{0, 1, 0};
  SoftJointLimitSpring twistLimitSpring;
  SoftJointLimit lowTwistLimit{-20, 0, 0};
  SoftJointLimit highTwistLimit{70, 0, 0};
  SoftJointLimitSpring swingLimitSpring;
  SoftJointLimit swing1Limit{40, 0, 0};
  SoftJointLimit swing2Limit{40, 0, 0};
  bool enableCollision = false;

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
