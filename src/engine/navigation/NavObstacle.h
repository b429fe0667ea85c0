#pragma once
// An obstacle on the navigation surface. While enabled with `carving` set, it cuts its shape
// (grown by the agents' radius) out of the surface; moving farther than carvingMoveThreshold
// cuts it again. Without carving it is kept as data only.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/Navigation.h"

namespace engine {

class NavObstacle final : public Component {
 public:
  enum class Shape : int32_t { Cylinder = 0, Box = 1 };

  static void Describe(TypeDescription& t);

  Shape shape = Shape::Box;
  glm::vec3 center{0};
  glm::vec3 size{1, 1, 1};  // box
  float radius = 0.5f;      // cylinder
  float height = 2;         // cylinder
  bool carving = false;
  float carvingMoveThreshold = 0.1f;

  NavObstacleShape WorldShape() const;
  bool Carves() const { return id_ != 0; }

  void OnActivate() override;
  void OnDeactivate() override;

  // Used by the navigation service.
  void Attach(Navigation& navigation);
  void Detach();
  void Sync();

 private:
  Navigation* navigation_ = nullptr;
  Navigation::ObstacleId id_ = 0;
  NavObstacleShape placed_;
};

}  // namespace engine
