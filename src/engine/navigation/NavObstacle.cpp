/*
 * Keeps one carved obstacle in the current navigation in step with the object's transform. The
 * service is told of the component while it is active; Attach and Detach bind it to a navigation,
 * and Sync adds, moves or removes the obstacle. An id of 0 means that nothing is carved.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/navigation/NavigationService.h"

namespace engine {

void NavObstacle::Describe(TypeDescription& t) {
  t.Field("shape", &NavObstacle::shape);
  t.Field("center", &NavObstacle::center);
  t.Field("size", &NavObstacle::size);
  t.Field("radius", &NavObstacle::radius);
  t.Field("height", &NavObstacle::height);
  t.Field("carving", &NavObstacle::carving);
  t.Field("carvingMoveThreshold", &NavObstacle::carvingMoveThreshold);
}

NavObstacleShape NavObstacle::WorldShape() const {
  NavObstacleShape s;
  glm::vec3 scale = glm::abs(transform().LossyScale());
  s.center = transform().TransformPoint(center);
  if (shape == Shape::Cylinder) {
    s.kind = NavObstacleShape::Kind::Cylinder;
    // A cylinder stays round under uneven scale by taking the wider axis: radius 0.5 at scale (2,
    // 1, 3) gives 1.5.
    s.radius = std::abs(radius) * std::max(scale.x, scale.z);
    s.height = std::abs(height) * scale.y;
  } else {
    s.kind = NavObstacleShape::Kind::Box;
    s.rotation = transform().Rotation();
    s.halfExtents = glm::abs(size) * 0.5f * scale;
  }
  return s;
}

void NavObstacle::OnActivate() { engine().Module<NavigationService>().Add(*this); }

void NavObstacle::OnDeactivate() {
  if (auto* service = engine().FindModule<NavigationService>()) service->Remove(*this);
}

void NavObstacle::Attach(Navigation& navigation) {
  navigation_ = &navigation;
  Sync();
}

void NavObstacle::Detach() {
  // The id is valid only in the navigation that issued it, so it is removed there before both are
  // forgotten.
  if (navigation_ != nullptr && id_ != 0) navigation_->RemoveObstacle(id_);
  navigation_ = nullptr;
  id_ = 0;
}

void NavObstacle::Sync() {
  if (navigation_ == nullptr) return;
  if (!carving) {
    if (id_ != 0) navigation_->RemoveObstacle(id_);
    id_ = 0;
    return;
  }
  NavObstacleShape now = WorldShape();
  if (id_ == 0) {
    id_ = navigation_->AddObstacle(now);
    placed_ = now;
    return;
  }
  // Measured from the last carved place, not the last call, so slow drift adds up: with a
  // threshold of 0.1 and steps of 0.04, the third step recarves.
  bool moved = glm::distance(now.center, placed_.center) > carvingMoveThreshold;
  // The absolute dot product treats q and -q as the same rotation; 0.9999 lets turns of up to
  // about 1.6 degrees pass.
  bool reshaped = now.kind != placed_.kind || now.radius != placed_.radius || now.height != placed_.height ||
                  glm::distance(now.halfExtents, placed_.halfExtents) > 1e-4f ||
                  std::abs(glm::dot(now.rotation, placed_.rotation)) < 0.9999f;
  if (moved || reshaped) {
    navigation_->MoveObstacle(id_, now);
    placed_ = now;
  }
}

ENGINE_REGISTER(NavObstacle);

}  // namespace engine
