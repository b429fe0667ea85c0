#pragma once
// Base of the collision shapes. A collider takes part in queries and contacts while it is
// enabled and its object is active; a trigger volume reports contacts but is not solid.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  static void Describe(TypeDescription& t);

  bool isTrigger = false;
  glm::vec3 center{0};  // in the object's local space

  // The rigid body on this object or the nearest one above it; null when none.
  Rigidbody* attachedRigidbody() const;
  // The shape where the object stands now.
  virtual ColliderShape WorldShape() const = 0;
  bool InWorld() const { return world_ != nullptr; }

  void OnActivate() override;
  void OnDeactivate() override;

 protected:
  glm::vec3 WorldCenter() const;
  // Largest absolute component of the object's world scale.
  float MaxScale() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  uint64_t world_sequence_ = 0;
};

}  // namespace engine
