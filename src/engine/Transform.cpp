/*
 * Keeps only local values and derives world ones by recursing through the parents. World setters
 * convert into the parent's space first, then stamp this transform with the next shared edit
 * count; a parent's move does not change its children's versions.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent ? &parent->transform() : nullptr;
}

glm::mat4 Transform::LocalToWorld() const {
  // Applied right to left: scale, then rotation, then translation; the parent's matrix follows.
  glm::mat4 local = glm::translate(glm::mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
                    glm::scale(glm::mat4(1), local_scale_);
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(local_position_) : local_position_;
}

void Transform::Position(const glm::vec3& p) {
  const Transform* parent = Parent();
  local_position_ = parent ? parent->InverseTransformPoint(p) : p;
  version_ = ++edits_;
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? glm::normalize(parent->Rotation() * local_rotation_) : local_rotation_;
}

void Transform::Rotation(const glm::quat& q) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the inverse of the parent's goes on the left.
  // Normalizing stops rounding errors from building up.
  local_rotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
  version_ = ++edits_;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated
// parent with uneven scale.
glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * local_scale_ : local_scale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
  Position(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
  glm::quat q = math::FromEuler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    LocalRotation(local_rotation_ * q);
  } else {
    Rotation(q * Rotation());
  }
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& up) {
  glm::vec3 direction = worldPoint - Position();
  // Compares a squared length, so points nearer than 1e-6 give no usable direction and leave the
  // rotation alone.
  if (math::SqrMagnitude(direction) < 1e-12f) return;
  Rotation(math::LookRotation(direction, up));
}

void Transform::RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees) {
  const glm::quat turn = math::AngleAxis(degrees, axis);
  // Rotates the offset from the point: at (1, 0, 0), half a turn about the y axis through the
  // origin gives (-1, 0, 0).
  Position(worldPoint + turn * (Position() - worldPoint));
  Rotation(turn * Rotation());
}

}  // namespace engine
