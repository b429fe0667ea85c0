#pragma once
// Position, rotation and scale of an object, local to its parent. World values are computed
// through the parent chain on each read, so they never go stale. Every change counts one edit
// (`Edits`), so a cache of world shapes (the physics world's) knows when nothing moved.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* Parent() const;

  const glm::vec3& LocalPosition() const { return local_position_; }
  void LocalPosition(const glm::vec3& p) {
    local_position_ = p;
    version_ = ++edits_;
  }
  const glm::quat& LocalRotation() const { return local_rotation_; }
  void LocalRotation(const glm::quat& q) {
    local_rotation_ = glm::normalize(q);
    version_ = ++edits_;
  }
  const glm::vec3& LocalScale() const { return local_scale_; }
  void LocalScale(const glm::vec3& s) {
    local_scale_ = s;
    version_ = ++edits_;
  }
  glm::vec3 LocalEulerAngles() const { return math::ToEuler(local_rotation_); }
  void LocalEulerAngles(const glm::vec3& e) {
    local_rotation_ = math::FromEuler(e);
    version_ = ++edits_;
  }

  glm::vec3 Position() const;
  void Position(const glm::vec3& p);
  glm::quat Rotation() const;
  void Rotation(const glm::quat& q);
  glm::vec3 EulerAngles() const { return math::ToEuler(Rotation()); }
  void EulerAngles(const glm::vec3& e) { Rotation(math::FromEuler(e)); }
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const { return Rotation() * math::kForward; }
  void Forward(const glm::vec3& f) { Rotation(math::LookRotation(f)); }
  glm::vec3 Right() const { return Rotation() * math::kRight; }
  glm::vec3 Up() const { return Rotation() * math::kUp; }

  glm::mat4 LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

  void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& up = math::kUp);
  // Turns the object by `degrees` about the world axis through `worldPoint`: its position
  // swings round the point and its rotation turns with it. A zero axis turns nothing.
  void RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    Position(p);
    Rotation(q);
  }

  // Changes made to any transform of the program so far (reparenting counts too), and the count
  // at this transform's own last change.
  static uint64_t Edits() { return edits_; }
  uint64_t Version() const { return version_; }
  void Touch() { version_ = ++edits_; }

 private:
  inline static uint64_t edits_ = 0;
  GameObject& owner_;
  uint64_t version_ = 0;
  glm::vec3 local_position_{0, 0, 0};
  glm::quat local_rotation_ = math::Identity();
  glm::vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
