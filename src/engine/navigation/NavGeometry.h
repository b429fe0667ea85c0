#pragma once
// Triangles the surface is built from. Walkable tops come out where the slope allows; the rest
// only blocks.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

class PhysicsWorld;

class NavGeometry {
 public:
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  void AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);

  // Every solid collider on the given layers: boxes as they are, spheres and capsules by their
  // bounding boxes.
  static NavGeometry FromColliders(const PhysicsWorld& world, uint32_t layerMask);

  const std::vector<float>& Vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& Triangles() const { return triangles_; }  // three indices each
  int VertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  bool Empty() const { return triangles_.empty(); }
  glm::vec3 Min() const { return min_; }
  glm::vec3 Max() const { return max_; }

 private:
  int AddVertex(const glm::vec3& v);
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  glm::vec3 min_{0}, max_{0};
};

}  // namespace engine
