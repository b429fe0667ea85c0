#pragma once
// The navigation surface the characters walk on: nearest points, paths, surface rays, carving
// obstacles and rebuilds. Back ends: DetourNavigation (Recast/Detour, built from the scene's
// walkable geometry) and ScriptedNavigation (answers that tests give).
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/navigation/NavHit.h"
#include "engine/navigation/NavObstacleShape.h"
#include "engine/navigation/NavPath.h"

namespace engine {

// Area masks: bit n selects area n; area 0 is the walkable area.
struct NavAreas {
  static constexpr uint32_t kWalkable = 1;
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

class Navigation {
 public:
  using ObstacleId = uint64_t;

  virtual ~Navigation() = default;

  // The nearest surface point within maxDistance of `point`.
  virtual std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance,
                                               uint32_t areaMask = NavAreas::kAll) = 0;
  // Fills `path`; false (and an invalid path) when no path starts at `from`. A target that
  // cannot be reached gives a partial path to the nearest reachable point.
  virtual bool CalculatePath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask,
                             NavPath& path) = 0;
  // Walks the surface from `from` towards `to`, sliding along edges; where the walk ends.
  virtual glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to,
                                     uint32_t areaMask = NavAreas::kAll) = 0;
  // A straight walk on the surface; true when an edge blocks it before `to` (`hit` says where),
  // false with `hit` at the end otherwise.
  virtual bool Raycast(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavHit& hit) = 0;

  // Carving obstacles; changes take effect at the next Update.
  virtual ObstacleId AddObstacle(const NavObstacleShape& shape) = 0;
  virtual void MoveObstacle(ObstacleId id, const NavObstacleShape& shape) = 0;
  virtual void RemoveObstacle(ObstacleId id) = 0;
  // Applies pending obstacle changes; the navigation service calls it once per frame.
  virtual void Update() = 0;
  // Builds the surface again from the current walkable geometry.
  virtual void Rebuild() = 0;
  // Grows with every change of the surface, so agents know to re-plan.
  virtual uint64_t Version() const = 0;
};

}  // namespace engine
