/*
 * Collects box and triangle geometry into flat vertex and index arrays, the layout Recast reads,
 * and keeps the bounds of all vertices as it goes. FromColliders walks the physics world and
 * reduces each accepted collider to a box, which AddBox splits into triangles and AddTriangle
 * stores.
 */
#include "engine/navigation/NavGeometry.h"

#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int NavGeometry::AddVertex(const glm::vec3& v) {
  // The bounds start at zero, so the first vertex must replace them; merging it would stretch
  // geometry far from the origin back to the origin.
  if (vertices_.empty()) {
    min_ = max_ = v;
  } else {
    min_ = glm::min(min_, v);
    max_ = glm::max(max_, v);
  }
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  return VertexCount() - 1;
}

// Corners are not shared between triangles: one box stores 12 triangles and 36 vertices.
void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  // Recast takes counter-clockwise triangles seen from above as upward facing.
  int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
  triangles_.insert(triangles_.end(), {ia, ib, ic});
}

void NavGeometry::AddBox(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& h) {
  auto corner = [&](float x, float y, float z) {
    return center + rotation * glm::vec3(x * h.x, y * h.y, z * h.z);
  };
  // Faces as quads of corner signs, wound so that their normals point outwards.
  const int faces[6][4][3] = {
      {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},      // top
      {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},  // bottom
      {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},      // +z
      {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},  // -z
      {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},      // +x
      {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},  // -x
  };
  for (const auto& f : faces) {
    glm::vec3 q[4];
    for (int i = 0; i < 4; ++i)
      q[i] = corner(static_cast<float>(f[i][0]), static_cast<float>(f[i][1]), static_cast<float>(f[i][2]));
    AddTriangle(q[0], q[1], q[2]);
    AddTriangle(q[0], q[2], q[3]);
  }
}

NavGeometry NavGeometry::FromColliders(const PhysicsWorld& world, uint32_t layerMask) {
  NavGeometry g;
  for (Collider* c : world.Colliders()) {
    if (c->isTrigger || !LayerMask::Contains(layerMask, c->gameObject().Layer())) continue;
    ColliderShape s = c->WorldShape();
    if (s.kind == ColliderShape::Kind::Box) {
      g.AddBox(s.center, s.rotation, s.halfExtents);
    } else {
      // The bounds are already in world space, so this box takes the identity rotation (w first),
      // its centre halfway between min and max.
      Aabb b = s.Bounds();
      g.AddBox((b.min + b.max) * 0.5f, glm::quat(1, 0, 0, 0), (b.max - b.min) * 0.5f);
    }
  }
  return g;
}

}  // namespace engine
