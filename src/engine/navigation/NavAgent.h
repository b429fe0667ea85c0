#pragma once
// A character's agent on the navigation surface. It follows its path's corners at `speed` each
// frame (no acceleration, so runs are repeatable) and stops `stoppingDistance` short of the
// end. SetDestination plans at the agent's next step, so the plan is pending until then.
// Avoidance quality and priority are kept as settings: agents do not steer around each other.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"

namespace engine {

enum class ObstacleAvoidance : int32_t {
  None = 0,
  LowQuality = 1,
  MedQuality = 2,
  GoodQuality = 3,
  HighQuality = 4
};

class NavAgent final : public Component {
 public:
  static void Describe(TypeDescription& t);

  float speed = 3.5f;
  float angularSpeed = 120;
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  int32_t agentTypeID = 0;
  int32_t avoidancePriority = 50;
  ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::HighQuality;
  bool autoBraking = true;
  bool updatePosition = true;  // the agent moves its object
  bool updateRotation = true;  // the agent turns its object along its way
  uint32_t areaMask = NavAreas::kAll;

  // Whether the agent stands on the surface (looked up again when the object or surface moved).
  bool IsOnNavMesh();
  // False when the agent is off the surface.
  bool SetDestination(const glm::vec3& target);
  glm::vec3 Destination() const { return destination_; }
  // A path from the agent to `target` without following it.
  bool CalculatePath(const glm::vec3& target, NavPath& path);
  // Follows `path`; false (and no path) for an invalid or empty one.
  bool SetPath(const NavPath& path);
  void ResetPath();

  bool HasPath() const { return has_path_; }
  bool PathPending() const { return pending_; }
  NavPathStatus PathStatus() const { return status_; }
  // The rest of the way: the agent's position, then the corners still ahead.
  NavPath Path() const;
  // Length of the rest of the way; 0 without a path.
  float RemainingDistance() const;

  bool IsStopped() const { return stopped_; }
  void IsStopped(bool stopped) { stopped_ = stopped; }
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }

  // Movement of the last step per second.
  glm::vec3 Velocity() const { return velocity_; }
  void Velocity(const glm::vec3& velocity) { velocity_ = velocity; }
  glm::vec3 NextPosition() const { return position_; }

  // Moves by `offset` along the surface (direct steering), keeping any path.
  void Move(const glm::vec3& offset);
  // Puts the agent at the surface point nearest `position`; drops its path. False when no
  // surface is near (the agent is then off the surface).
  bool Warp(const glm::vec3& position);

  void OnActivate() override;
  void OnDeactivate() override;

  // One frame; the navigation service calls it.
  void Step(float deltaTime);

 private:
  Navigation& Nav() const;
  void Place(const glm::vec3& near);
  void RefreshPlacement();
  void Adopt(const NavPath& path);
  void Put(const glm::vec3& position);

  std::vector<glm::vec3> corners_;
  size_t next_ = 0;
  NavPathStatus status_ = NavPathStatus::Invalid;
  glm::vec3 destination_{0};
  glm::vec3 position_{0};
  glm::vec3 velocity_{0};
  bool has_path_ = false;
  bool has_destination_ = false;
  bool pending_ = false;
  bool stopped_ = false;
  bool on_mesh_ = false;
  uint64_t placed_generation_ = 0;
  uint64_t placed_version_ = 0;
};

}  // namespace engine
