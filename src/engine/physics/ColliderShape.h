#pragma once
// A collider's shape in world space and the geometry the world asks of it: bounds, ray entry,
// containment and overlap. Touching counts as overlapping.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

struct Aabb {
  glm::vec3 min{0};
  glm::vec3 max{0};
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

struct ColliderShape {
  enum class Kind { Sphere, Box, Capsule };
  Kind kind = Kind::Sphere;
  glm::vec3 center{0};             // sphere and box centre
  glm::quat rotation{1, 0, 0, 0};  // box orientation
  glm::vec3 halfExtents{0};        // box
  glm::vec3 a{0}, b{0};            // capsule segment ends
  float radius = 0;                // sphere and capsule

  static ColliderShape Sphere(const glm::vec3& c, float r);
  static ColliderShape Box(const glm::vec3& c, const glm::quat& q, const glm::vec3& half);
  static ColliderShape Capsule(const glm::vec3& a, const glm::vec3& b, float r);

  Aabb Bounds() const;
  bool Contains(const glm::vec3& point) const;
};

struct ShapeHit {
  float distance = 0;
  glm::vec3 normal{0};
};

// Where a ray (unit direction) first enters the shape within maxDistance. A ray that starts
// inside the shape does not hit it.
std::optional<ShapeHit> RayShape(const ColliderShape& s, const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance);
bool ShapesOverlap(const ColliderShape& p, const ColliderShape& q);

}  // namespace engine
