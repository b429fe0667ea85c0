/*
 * Describes a joint's fields and reports its coming and going to the physics world; Dynamics reads
 * those fields when it builds its constraints, so a later edit of a limit waits for the next
 * rebuild.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void CharacterJoint::Describe(TypeDescription& t) {
  t.Field("connectedBody", &CharacterJoint::connectedBody);
  t.Field("anchor", &CharacterJoint::anchor);
  t.Field("axis", &CharacterJoint::axis);
  t.Field("connectedAnchor", &CharacterJoint::connectedAnchor);
  t.Field("swingAxis", &CharacterJoint::swingAxis);
  t.Field("twistLimitSpring", &CharacterJoint::twistLimitSpring);
  t.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
  t.Field("highTwistLimit", &CharacterJoint::highTwistLimit);
  t.Field("swingLimitSpring", &CharacterJoint::swingLimitSpring);
  t.Field("swing1Limit", &CharacterJoint::swing1Limit);
  t.Field("swing2Limit", &CharacterJoint::swing2Limit);
  t.Field("enableCollision", &CharacterJoint::enableCollision);
}
ENGINE_REGISTER(CharacterJoint);

void CharacterJoint::OnActivate() { engine().Module<PhysicsWorld>().JointsChanged(); }

// FindModule's result is tested because the world may already be gone when the joint is
// deactivated, and then nothing is left to tell.
void CharacterJoint::OnDeactivate() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->JointsChanged();
}

}  // namespace engine
