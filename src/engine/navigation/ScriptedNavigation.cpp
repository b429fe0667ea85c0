/*
 * Answers queries from stored data instead of geometry: a path query tries the routes, then the
 * pather, then the default plane, while a sample asks the sampler first. Obstacles are recorded
 * but cut nothing. Area masks are ignored.
 */
#include "engine/navigation/ScriptedNavigation.h"

namespace engine {

void ScriptedNavigation::Route(const glm::vec3& to, NavPath path) {
  for (auto& [target, answer] : routes_) {
    // The same tolerance as in CalculatePath, so a new answer replaces the old one and does not
    // end up hidden behind it.
    if (glm::distance(target, to) < 1e-3f) {
      answer = std::move(path);
      return;
    }
  }
  routes_.emplace_back(to, std::move(path));
}

void ScriptedNavigation::NoSurface() {
  no_surface_ = true;
  rays_blocked_ = true;
}

std::optional<NavHit> ScriptedNavigation::SamplePosition(const glm::vec3& point, float maxDistance,
                                                         uint32_t) {
  if (sampler_) return sampler_(point, maxDistance);
  // Negating the test makes a NaN distance fail as well; a distance of 0 passes.
  if (no_surface_ || !(maxDistance >= 0)) return std::nullopt;
  return NavHit{point, {0, 1, 0}, 0};
}

bool ScriptedNavigation::CalculatePath(const glm::vec3& from, const glm::vec3& to, uint32_t, NavPath& path) {
  ++path_queries_;
  path.Clear();
  for (const auto& [target, answer] : routes_) {
    if (glm::distance(target, to) < 1e-3f) {
      path = answer;
      // A route stored as Invalid fails the query here, without falling back to the pather.
      return path.status != NavPathStatus::Invalid;
    }
  }
  // The pather is asked even after NoSurface.
  if (pather_) {
    path = pather_(from, to);
  } else if (!no_surface_) {
    path.status = NavPathStatus::Complete;
    path.corners = {from, to};
  }
  return path.status != NavPathStatus::Invalid;
}

glm::vec3 ScriptedNavigation::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, uint32_t) {
  return no_surface_ ? from : to;
}

bool ScriptedNavigation::Raycast(const glm::vec3& from, const glm::vec3& to, uint32_t, NavHit& hit) {
  hit.position = rays_blocked_ ? from : to;
  hit.distance = rays_blocked_ ? 0 : glm::distance(from, to);
  hit.normal = glm::vec3(0);
  return rays_blocked_;
}

Navigation::ObstacleId ScriptedNavigation::AddObstacle(const NavObstacleShape& shape) {
  // Ids start at 1, leaving 0 free for NavObstacle's "not carving".
  ObstacleId id = next_obstacle_++;
  obstacles_[id] = shape;
  obstacles_changed_ = true;
  return id;
}

void ScriptedNavigation::MoveObstacle(ObstacleId id, const NavObstacleShape& shape) {
  auto it = obstacles_.find(id);
  if (it == obstacles_.end()) return;
  it->second = shape;
  obstacles_changed_ = true;
}

void ScriptedNavigation::RemoveObstacle(ObstacleId id) {
  if (obstacles_.erase(id) > 0) obstacles_changed_ = true;
}

void ScriptedNavigation::Update() {
  // Several changes between two updates raise the version by one only.
  if (!obstacles_changed_) return;
  obstacles_changed_ = false;
  ++version_;
}

void ScriptedNavigation::Rebuild() {
  ++rebuilds_;
  ++version_;
}

}  // namespace engine
