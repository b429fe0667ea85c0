/*
 * Carries one ray hit as plain data; the collider is a raw pointer this struct never deletes.
 */
#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;

  GameObject* gameObject() const;
};

}  // namespace engine
