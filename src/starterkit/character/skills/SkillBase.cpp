/*
 * Runs the skill objects that a cast puts into the scene: a moving wave that drops further
 * objects, an area hit at start, and a body that bursts on contact. They share an owner, a damage
 * value and a list of tags to hurt. An object that creates another hands its owner on, so the
 * final hit can still name the caster as attacker.
 */
#include "starterkit/character/skills/SkillBase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "starterkit/cameras/ShakeCamera.h"
#include "starterkit/character/stats/DamageManager.h"

ENGINE_REGISTER(SkillBase);
ENGINE_REGISTER(ShockWaveSkill);
ENGINE_REGISTER(DamageSkill);
ENGINE_REGISTER(DamageHitActive);

void SkillBase::Describe(engine::TypeDescription& t) {
  t.Field("Owner", &SkillBase::Owner);
  t.Field("Damage", &SkillBase::Damage);
  t.Field("TagDamage", &SkillBase::TagDamage);
}

// Tags must match exactly, and an empty list hurts nothing.
bool SkillBase::Hurts(const engine::GameObject& other) const {
  return std::find(TagDamage.begin(), TagDamage.end(), other.Tag()) != TagDamage.end();
}

void ShockWaveSkill::Describe(engine::TypeDescription& t) {
  SkillBase::Describe(t);
  t.Field("Skill", &ShockWaveSkill::Skill);
  t.Names("Skill", engine::ResourceKind::Template);
  t.Field("Speed", &ShockWaveSkill::Speed);
  t.Field("Spawnrate", &ShockWaveSkill::Spawnrate);
  t.Field("LifeTime", &ShockWaveSkill::LifeTime);
}

void ShockWaveSkill::OnBegin() {
  // Removal is scheduled at the start, so the wave needs no lifetime check per frame.
  engine().Remove(&gameObject(), LifeTime);
  if (auto* shake = engine().FindObjectOfType<ShakeCamera>()) shake->Shake(0.2f, 0.7f);
}

void ShockWaveSkill::OnFrame() {
  // Moving comes before the drop test, so a trail object appears at this frame's position.
  transform().Position(transform().Position() + transform().Forward() * Speed * engine().Time().DeltaTime());
  const float now = engine().Time().Now();
  // At most one object per frame. With Spawnrate 0.5 and a last drop at 2.0, the next comes in the
  // first frame after 2.5.
  if (now <= timeTemp + Spawnrate) return;
  if (!Skill.empty()) {
    if (auto* copy =
            engine().Templates().Instantiate(Skill, transform().Position(), glm::quat(1, 0, 0, 0), nullptr)) {
      if (auto* skill = copy->GetComponent<SkillBase>()) {
        skill->Owner = Owner;
        skill->Damage = Damage;
      }
    }
  }
  timeTemp = now;
}

void DamageSkill::Describe(engine::TypeDescription& t) {
  SkillBase::Describe(t);
  t.Field("Force", &DamageSkill::Force);
  t.Field("Radius", &DamageSkill::Radius);
}

void DamageSkill::OnBegin() {
  const glm::vec3 at = transform().Position();
  const auto found = engine().Module<engine::PhysicsWorld>().OverlapSphere(at, Radius);
  // Held as references because a hit may remove objects while the loop runs; one that is gone then
  // reads as null and is skipped.
  std::vector<engine::Ref<engine::Collider>> colliders(found.begin(), found.end());
  for (const auto& handle : colliders) {
    engine::Collider* c = handle.Get();
    if (c == nullptr) continue;
    engine::GameObject& other = c->gameObject();
    if (Hurts(other)) {
      if (auto* damageable = other.GetComponent<DamageManager>())
        damageable->ApplayDamage(Damage, glm::vec3(0.0f), Owner.Get());
    }
    // The push ignores the tag list, so bodies that take no damage are thrown as well.
    if (auto* body = other.GetComponent<engine::Rigidbody>())
      body->AddExplosionForce(static_cast<float>(Force), at, Radius, 3);
  }
}

void DamageHitActive::Describe(engine::TypeDescription& t) {
  SkillBase::Describe(t);
  t.Field("explosiveObject", &DamageHitActive::explosiveObject);
  t.Names("explosiveObject", engine::ResourceKind::Template);
}

void DamageHitActive::OnContactEnter(const engine::Contact& contact) {
  // A touch of an untagged object leaves this one in place, waiting for a later contact.
  if (contact.other == nullptr || !Hurts(*contact.other)) return;
  if (!explosiveObject.empty()) {
    if (auto* copy = engine().Templates().Instantiate(explosiveObject, transform().Position(),
                                                      transform().Rotation(), nullptr)) {
      // Passes on the owner but not Damage: the burst object keeps the value of its own template.
      if (auto* skill = copy->GetComponent<SkillBase>()) skill->Owner = Owner;
    }
  }
  engine().Remove(&gameObject());
}
