/*
 * Flies a projectile through its rigid body and settles its first valid contact. OnBegin schedules
 * the removal after LifeTime, OnFrame renews the velocity, and a contact can end the flight
 * sooner. Whoever launches it has to set Owner, because contacts are ignored while that is empty.
 */
#include "starterkit/character/attacks/MissileBase.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "starterkit/character/stats/DamageManager.h"

ENGINE_REGISTER(MissileBase);

void MissileBase::Describe(engine::TypeDescription& t) {
  t.Field("Damage", &MissileBase::Damage);
  t.Field("Owner", &MissileBase::Owner);
  t.Field("ExplosiveObject", &MissileBase::ExplosiveObject);
  t.Names("ExplosiveObject", engine::ResourceKind::Template);
  t.Field("Speed", &MissileBase::Speed);
  t.Field("LifeTime", &MissileBase::LifeTime);
}

void MissileBase::OnBegin() { engine().Remove(&gameObject(), LifeTime); }

void MissileBase::OnFrame() {
  // Set anew each frame, so a knock does not slow it for long and turning the object bends its
  // path.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->velocity = transform().Forward() * Speed;
}

void MissileBase::OnContactEnter(const engine::Contact& contact) {
  engine::GameObject* other = contact.other;
  engine::GameObject* owner = Owner.Get();
  if (other == nullptr || owner == nullptr) return;
  auto* first = other->GetComponent<engine::Collider>();
  // The other object's first collider decides: if it is a trigger, the missile passes through. The
  // tag test spares the owner as well as its allies.
  if (first == nullptr || first->isTrigger || other->Tag() == owner->Tag()) return;
  if (!ExplosiveObject.empty()) {
    if (auto* blast = engine().Templates().Instantiate(ExplosiveObject, transform().Position(),
                                                       transform().Rotation(), nullptr))
      engine().Remove(blast, 2);
  }
  if (auto* damageable = other->GetComponent<DamageManager>())
    damageable->ApplayDamage(Damage, glm::vec3(0.0f), owner);
  // Also reached when the object hit takes no damage, so a plain wall stops the missile.
  engine().Remove(&gameObject());
}
