/*
 * Ties a collider's active life to its membership in the physics world and gives derived shapes
 * their scaled centre and size.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Describe(TypeDescription& t) {
  t.Field("isTrigger", &Collider::isTrigger);
  t.Field("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnActivate() { engine().Module<PhysicsWorld>().Add(*this); }

// Leaving goes through the remembered world, so a collider that is in none does nothing here.
void Collider::OnDeactivate() {
  if (world_ != nullptr) world_->Remove(*this);
}

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

float Collider::MaxScale() const {
  glm::vec3 s = glm::abs(transform().LossyScale());
  return std::max({s.x, s.y, s.z});
}

}  // namespace engine
