#pragma once
// A rigid body. A body that is not kinematic is moved by Bullet on the fixed physics step: it
// falls with gravity (unless `useGravity` is off), takes forces and torques by their ForceMode,
// slows by its drag, keeps its rotation under `freezeRotation`, hangs on its character joints and
// collides with the solid colliders of the scene. Its shape is made of the solid colliders on its
// object and below it that have no body of their own. A kinematic body follows its transform and
// pushes the others. Either kind groups the colliders below it and lets solid colliders report
// contacts.
//
// `velocity` and `angularVelocity` (degrees are not used: radians per second) are read back
// after every step; a value written to them between steps is taken up by the next one.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
 public:
  struct Applied {
    glm::vec3 amount{0};
    ForceMode mode = ForceMode::Force;
  };
  // The newest pushes kept in `forces` and `torques`, for whoever wants to see what was given.
  static constexpr size_t kKeptRecords = 32;

  static void Describe(TypeDescription& t);

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  glm::vec3 velocity{0};
  glm::vec3 angularVelocity{0};

  // Force and Acceleration act over the next physics step (Acceleration ignores the mass);
  // Impulse and VelocityChange change the velocity at once (VelocityChange ignores the mass).
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` (0: no fall-off),
  // aimed from a point `upwardsModifier` below the explosion so bodies are also thrown up. No
  // push beyond the radius.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void OnActivate() override;
  void OnDeactivate() override;

  std::vector<Applied> forces;
  std::vector<Applied> torques;

 private:
  friend class Dynamics;
  std::vector<Applied> pending_forces_;  // taken by the next step
  std::vector<Applied> pending_torques_;
  glm::vec3 written_velocity_{0};  // as the last step left them, to see what others wrote since
  glm::vec3 written_angular_{0};
};

}  // namespace engine
