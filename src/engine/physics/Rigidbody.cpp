/*
 * Collects pushes on a body between physics steps and enrols the body in the collision world while
 * it is active. Each push goes to a short visible record and, if finite, to a pending list that
 * waits for the step. Explosion pushes are turned into a single force and take the same path.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Drops the oldest entry once kKeptRecords are held, so the 33rd push evicts the first. The
// pending lists are separate, so eviction loses no push.
void Keep(std::vector<Rigidbody::Applied>& record, const Rigidbody::Applied& applied) {
  if (record.size() >= Rigidbody::kKeptRecords) record.erase(record.begin());
  record.push_back(applied);
}
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::Describe(TypeDescription& t) {
  t.Field("mass", &Rigidbody::mass);
  t.Field("drag", &Rigidbody::drag);
  t.Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("useGravity", &Rigidbody::useGravity);
  t.Field("isKinematic", &Rigidbody::isKinematic);
  t.Field("freezeRotation", &Rigidbody::freezeRotation);
}

ENGINE_REGISTER(Rigidbody);

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  Keep(forces, {force, mode});
  if (Finite(force)) pending_forces_.push_back({force, mode});  // a broken push moves nothing
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  Keep(torques, {torque, mode});
  if (Finite(torque)) pending_torques_.push_back({torque, mode});
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // Distance is measured from the true explosion point, while the direction starts from the
  // lowered one, so upwardsModifier tilts the push without weakening it.
  const glm::vec3 centre = transform().Position();
  const glm::vec3 from = position - glm::vec3(0, upwardsModifier, 0);
  glm::vec3 away = centre - from;
  const float distance = glm::length(centre - position);
  if (radius > 0 && distance > radius) return;
  const float length = glm::length(away);
  // A body at the explosion itself is thrown straight up.
  away = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
  // With force 100, radius 10 and distance 4 the falloff is 0.6, giving a push of 60; at the
  // radius itself it is 0.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  AddForce(away * (force * falloff), mode);
}

void Rigidbody::OnActivate() { engine().Module<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDeactivate() {
  if (auto* world = engine().FindModule<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
