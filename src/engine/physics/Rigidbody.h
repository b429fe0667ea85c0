#pragma once
// A rigid body as far as the game uses one: its settings, and the forces and torques it was
// given, kept as data. Bodies are not simulated; a body groups the colliders below it and lets
// solid colliders report contacts.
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

  static void Describe(TypeDescription& t);

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  glm::vec3 velocity{0};
  glm::vec3 angularVelocity{0};

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force) {
    forces.push_back({force, mode});
  }
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force) {
    torques.push_back({torque, mode});
  }

  std::vector<Applied> forces;
  std::vector<Applied> torques;
};

}  // namespace engine
