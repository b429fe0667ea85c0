#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"

namespace engine {

void NavAgent::Describe(TypeDescription& t) {
  t.Field("speed", &NavAgent::speed);
  t.Field("angularSpeed", &NavAgent::angularSpeed);
  t.Field("acceleration", &NavAgent::acceleration);
  t.Field("stoppingDistance", &NavAgent::stoppingDistance);
  t.Field("radius", &NavAgent::radius);
  t.Field("height", &NavAgent::height);
  t.Field("agentTypeID", &NavAgent::agentTypeID);
  t.Field("avoidancePriority", &NavAgent::avoidancePriority);
  t.Field("obstacleAvoidanceType", &NavAgent::obstacleAvoidanceType);
  t.Field("autoBraking", &NavAgent::autoBraking);
  t.Field("updatePosition", &NavAgent::updatePosition);
  t.Field("updateRotation", &NavAgent::updateRotation);
  t.Field("areaMask", &NavAgent::areaMask);
}

Navigation& NavAgent::Nav() const { return engine().Module<NavigationService>().navigation(); }

void NavAgent::OnActivate() {
  engine().Module<NavigationService>().Add(*this);
  Place(transform().Position());
}

void NavAgent::OnDeactivate() {
  if (auto* service = engine().FindModule<NavigationService>()) service->Remove(*this);
  ResetPath();
  velocity_ = glm::vec3(0);
  on_mesh_ = false;
}

void NavAgent::Put(const glm::vec3& position) {
  position_ = position;
  if (updatePosition) transform().Position(position);
}

void NavAgent::Place(const glm::vec3& near) {
  auto& service = engine().Module<NavigationService>();
  // Surface changes still pending (an obstacle this character just switched off) count for
  // where the agent stands; otherwise it would jump out of its own carved hole.
  service.navigation().Update();
  placed_generation_ = service.Generation();
  placed_version_ = service.navigation().Version();
  auto hit = service.navigation().SamplePosition(near, std::max(height, 1.0f), areaMask);
  on_mesh_ = hit.has_value();
  if (on_mesh_) {
    Put(hit->position);
  } else {
    position_ = near;
  }
}

void NavAgent::RefreshPlacement() {
  auto& service = engine().Module<NavigationService>();
  // Changes still pending (its own obstacle just switched off) count for where the agent stands.
  service.navigation().Update();
  bool surface_changed =
      placed_generation_ != service.Generation() || placed_version_ != service.navigation().Version();
  bool moved = updatePosition && glm::distance(transform().Position(), position_) > 1e-4f;
  if (!surface_changed && !moved) return;
  if (!moved && !has_path_ && !has_destination_) {
    // A change of the surface under an agent that stands still (most often its own character's
    // obstacle cutting a hole around it) leaves it where it stands; it is placed again when it
    // is moved or given a way.
    placed_generation_ = service.Generation();
    placed_version_ = service.navigation().Version();
    on_mesh_ = service.navigation().SamplePosition(position_, std::max(height, 1.0f), areaMask).has_value();
    return;
  }
  Place(updatePosition ? transform().Position() : position_);
  // The way ahead may run through a change: plan it again.
  if (has_destination_) pending_ = true;
}

bool NavAgent::IsOnNavMesh() {
  if (!IsActiveAndEnabled()) return false;
  RefreshPlacement();
  return on_mesh_;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
  if (!IsOnNavMesh()) return false;
  destination_ = target;
  has_destination_ = true;
  pending_ = true;
  return true;
}

bool NavAgent::CalculatePath(const glm::vec3& target, NavPath& path) {
  path.Clear();
  if (!IsOnNavMesh()) return false;
  return Nav().CalculatePath(position_, target, areaMask, path);
}

bool NavAgent::SetPath(const NavPath& path) {
  if (path.status == NavPathStatus::Invalid || path.corners.empty() || !IsOnNavMesh()) {
    ResetPath();
    return false;
  }
  Adopt(path);
  pending_ = false;
  has_destination_ = false;
  destination_ = path.corners.back();
  return true;
}

void NavAgent::Adopt(const NavPath& path) {
  corners_ = path.corners;
  // The first corner is where the path began; the agent heads for the one after it.
  next_ = corners_.size() > 1 ? 1 : 0;
  status_ = path.status;
  has_path_ = true;
}

void NavAgent::ResetPath() {
  corners_.clear();
  next_ = 0;
  has_path_ = false;
  has_destination_ = false;
  pending_ = false;
}

NavPath NavAgent::Path() const {
  NavPath path;
  path.status = status_;
  if (!has_path_) return path;
  path.corners.push_back(position_);
  path.corners.insert(path.corners.end(), corners_.begin() + static_cast<std::ptrdiff_t>(next_),
                      corners_.end());
  return path;
}

float NavAgent::RemainingDistance() const {
  if (!has_path_) return 0;
  float total = 0;
  glm::vec3 from = position_;
  for (size_t i = next_; i < corners_.size(); ++i) {
    total += glm::distance(from, corners_[i]);
    from = corners_[i];
  }
  return total;
}

void NavAgent::Move(const glm::vec3& offset) {
  if (!IsOnNavMesh()) return;
  Put(Nav().MoveAlongSurface(position_, position_ + offset, areaMask));
}

bool NavAgent::Warp(const glm::vec3& position) {
  if (!IsActiveAndEnabled()) return false;
  ResetPath();
  velocity_ = glm::vec3(0);
  Place(position);
  return on_mesh_;
}

void NavAgent::Step(float deltaTime) {
  RefreshPlacement();
  if (!on_mesh_) {
    velocity_ = glm::vec3(0);
    return;
  }
  if (pending_) {
    pending_ = false;
    NavPath path;
    if (Nav().CalculatePath(position_, destination_, areaMask, path)) {
      Adopt(path);
    } else {
      corners_.clear();
      has_path_ = false;
      status_ = NavPathStatus::Invalid;
    }
  }
  if (!has_path_ || stopped_ || !(deltaTime > 0)) {
    velocity_ = glm::vec3(0);
    return;
  }
  float left =
      std::min(std::max(speed, 0.0f) * deltaTime, std::max(RemainingDistance() - stoppingDistance, 0.0f));
  glm::vec3 from = position_;
  glm::vec3 at = position_;
  while (left > 0 && next_ < corners_.size()) {
    float d = glm::distance(at, corners_[next_]);
    if (d <= left) {
      at = corners_[next_++];
      left -= d;
    } else {
      at += (corners_[next_] - at) * (left / d);
      left = 0;
    }
  }
  // Corners already reached are passed even when no travel was left.
  while (next_ < corners_.size() && glm::distance(at, corners_[next_]) < 1e-5f) ++next_;
  velocity_ = (at - from) / deltaTime;
  Put(at);
  glm::vec3 flat{velocity_.x, 0, velocity_.z};
  if (updateRotation && glm::dot(flat, flat) > 1e-8f) transform().Rotation(math::LookRotation(flat));
  if (next_ >= corners_.size()) {
    // Arrived: the path is used up.
    corners_.clear();
    next_ = 0;
    has_path_ = false;
  }
}

ENGINE_REGISTER(NavAgent);

}  // namespace engine
