#pragma once
// A navigation back end for tests: an open plane by default (every point lies on the surface,
// paths are straight and complete, rays pass), with given answers where a test needs them,
// and a record of obstacles and rebuilds.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/navigation/Navigation.h"

namespace engine {

class ScriptedNavigation final : public Navigation {
 public:
  using Pather = std::function<NavPath(const glm::vec3& from, const glm::vec3& to)>;
  using Sampler = std::function<std::optional<NavHit>(const glm::vec3& point, float maxDistance)>;

  // Paths towards this destination (within 1e-3) are `path`.
  void Route(const glm::vec3& to, NavPath path);
  // Every other path comes from `pather`.
  void Paths(Pather pather) { pather_ = std::move(pather); }
  void Samples(Sampler sampler) { sampler_ = std::move(sampler); }
  // No point lies on the surface: samples fail, paths are invalid, rays are blocked at once.
  void NoSurface();
  void BlockRays(bool blocked) { rays_blocked_ = blocked; }

  int RebuildCount() const { return rebuilds_; }
  int PathQueries() const { return path_queries_; }
  const std::map<ObstacleId, NavObstacleShape>& Obstacles() const { return obstacles_; }

  std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance, uint32_t areaMask) override;
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavPath& path) override;
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask) override;
  bool Raycast(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavHit& hit) override;
  ObstacleId AddObstacle(const NavObstacleShape& shape) override;
  void MoveObstacle(ObstacleId id, const NavObstacleShape& shape) override;
  void RemoveObstacle(ObstacleId id) override;
  void Update() override;
  void Rebuild() override;
  uint64_t Version() const override { return version_; }

 private:
  std::vector<std::pair<glm::vec3, NavPath>> routes_;
  Pather pather_;
  Sampler sampler_;
  bool no_surface_ = false;
  bool rays_blocked_ = false;
  std::map<ObstacleId, NavObstacleShape> obstacles_;
  ObstacleId next_obstacle_ = 1;
  bool obstacles_changed_ = false;
  int rebuilds_ = 0;
  int path_queries_ = 0;
  uint64_t version_ = 1;
};

}  // namespace engine
