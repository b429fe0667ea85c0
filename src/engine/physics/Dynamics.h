#pragma once
// The Bullet side of the physics world: a discrete dynamics world holding the bodies that are
// not kinematic (moved by it), the kinematic ones (moved by their transforms) and the scene's
// solid colliders without a body (static), plus the character joints between bodies.
//
// Each physics step takes up what changed since the last one (a body or collider that joined or
// left, a body switched to or from kinematic, a trigger made solid, a transform moved from
// outside, a velocity written), applies the pushes given since, advances Bullet by one fixed
// step and writes the bodies' places and velocities back, parents before children. While no
// body is simulated the step does nothing.
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

class Dynamics {
 public:
  Dynamics(PhysicsWorld& world, const glm::vec3& gravity);
  ~Dynamics();
  Dynamics(const Dynamics&) = delete;
  Dynamics& operator=(const Dynamics&) = delete;

  void Gravity(const glm::vec3& gravity);
  void ColliderJoined(Collider& collider);
  void ColliderLeft(Collider& collider);
  void BodyJoined(Rigidbody& body);
  void BodyLeft(Rigidbody& body);
  // A joint was added, removed, switched on or off.
  void JointsChanged();
  void Step(float seconds);

  // Bodies Bullet moves now (not kinematic), for tests and benchmarks.
  size_t SimulatedBodies() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
