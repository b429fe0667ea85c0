/*
 * Turns an attack's hit moment into damage, by one of two paths that DoAttack picks from the
 * primary weapon. Melee searches a sphere and damages what it finds at once, while a ranged attack
 * launches a projectile that carries the damage with it. Both share the deploy flag, which limits
 * the launch sound and the shot to one per swing, and melee remembers its victims in
 * listObjHitted. StartDamage resets both and has to run between swings.
 */
#include "starterkit/character/attacks/CharacterAttack.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Services.h"
#include "starterkit/character/attacks/MissileBase.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "starterkit/control/AICharacterController.h"
#include "starterkit/world/FloatingText.h"

ENGINE_REGISTER(CharacterAttack);

namespace {

// Plays one randomly picked clip at a point. The pick is checked against the list again, so an
// empty list, an index outside it or an empty slot stays silent.
void PlayAttackClip(engine::Engine& e, const std::vector<engine::AudioClipPtr>& clips, const glm::vec3& at) {
  if (clips.empty()) return;
  const auto pick = platform::Current().Random().Range(0, static_cast<int32_t>(clips.size()));
  if (pick >= 0 && static_cast<size_t>(pick) < clips.size() && clips[static_cast<size_t>(pick)])
    e.Module<engine::Audio>().PlayClipAtPoint(clips[static_cast<size_t>(pick)], at);
}

}  // namespace

void CharacterAttack::Describe(engine::TypeDescription& t) {
  t.Field("Offset", &CharacterAttack::Offset);
  t.Field("MeleeDirection", &CharacterAttack::MeleeDirection);
  t.Field("Force", &CharacterAttack::Force);
  t.Field("SoundHit", &CharacterAttack::SoundHit);
  t.Field("FloatingText", &CharacterAttack::FloatingText);
  t.Names("FloatingText", engine::ResourceKind::Template);
}

void CharacterAttack::OnBegin() { character = gameObject().GetComponent<CharacterSystem>(); }

void CharacterAttack::DoAttack() {
  const auto* stats = gameObject().GetComponent<CharacterStatus>();
  // A character without a status counts as melee, with a reach and a base damage of 0.
  if (stats == nullptr || stats->PrimaryWeaponType == WeaponType::Melee) {
    DoDamage();
    return;
  }
  engine::GameObject* target = nullptr;
  // Without an AI controller the target stays null and the projectile flies straight ahead.
  if (auto* ai = gameObject().GetComponent<AICharacterController>()) target = ai->ObjectTarget.Get();
  DoRangeDamage(target);
}

bool CharacterAttack::Hitted(const engine::GameObject* obj) const {
  for (const auto& hit : listObjHitted) {
    if (hit.Get() == obj) return true;
  }
  return false;
}

void CharacterAttack::DoDamage() {
  Activated = true;
  auto* stats = gameObject().GetComponent<CharacterStatus>();
  const float reach = stats != nullptr ? stats->PrimaryWeaponDistance : 0.0f;
  const glm::vec3 own = transform().Position();
  const glm::vec3 facing = transform().Forward();
  auto& physics = engine().Module<engine::PhysicsWorld>();
  const auto found = physics.OverlapSphere(own + Offset, reach);
  // The handles are collected first because damage may remove objects during the loop; a removed
  // collider then reads null and is skipped.
  std::vector<engine::Ref<engine::Collider>> colliders(found.begin(), found.end());
  for (const auto& handle : colliders) {
    engine::Collider* c = handle.Get();
    if (c == nullptr) continue;
    engine::GameObject& target = c->gameObject();
    // Skips the attacker, objects of its own tag and those already struck. The last test also
    // keeps an object with several colliders from being hit once per collider.
    if (&target == &gameObject() || target.Tag() == gameObject().Tag() || Hitted(&target)) continue;
    const glm::vec3 dir = engine::math::Normalize(c->transform().Position() - own);
    // The dot product of two unit vectors is the cosine of their angle, so the default of 0.5
    // accepts targets up to 60 degrees off the facing. The angle is taken from the character's
    // position, not from the sphere's centre.
    if (glm::dot(dir, facing) < MeleeDirection) continue;
    // Forward and upward in equal parts: a Force of 500 pushes 500 ahead and 500 up.
    const glm::vec3 push = (facing + transform().Up()) * static_cast<float>(Force);
    if (auto* damageable = target.GetComponent<DamageManager>()) {
      PlayAttackClip(engine(), SoundHit, own);
      const int32_t full = stats != nullptr ? stats->Damage : 0;
      // Draws between half and full damage; the fraction is cut off and 1 added, so a Damage of 20
      // and a draw of 13.7 give 14, and a Damage of 0 still gives 1. The sum is made in 64 bits so
      // that the added 1 cannot overflow before clamping.
      const float drawn =
          platform::Current().Random().Range(static_cast<float>(full) * 0.5f, static_cast<float>(full));
      const int32_t damage = CharacterStatus::Clamped(static_cast<int64_t>(drawn) + 1);
      AverageDamage = damage;
      engine::Ref<engine::GameObject> still(&target);
      damageable->ApplayDamage(damage, push, &gameObject());
      if (still) damageable->AddParticle(c->transform().Position() + glm::vec3(0, 1, 0));
    }
    // Reached by objects without a DamageManager too, so loose bodies in the swing are pushed as
    // well.
    if (auto* body = target.GetComponent<engine::Rigidbody>()) body->AddForce(push);
    listObjHitted.emplace_back(&target);
  }
  // A second DoDamage in the same swing can strike new targets but does not repeat the sound.
  if (!deploy) {
    PlaySoundLaunch();
    deploy = true;
  }
}

void CharacterAttack::DoRangeDamage(engine::GameObject* target) {
  Activated = true;
  if (deploy) return;
  auto* inventory = gameObject().GetComponent<CharacterInventory>();
  // An armed inventory fires its own weapon; otherwise the status's projectile is launched from
  // here.
  if (inventory != nullptr && inventory->IsArmed) {
    inventory->InventoryRangeOption();
  } else {
    launchProjectile(target);
  }
  PlaySoundLaunch();
  deploy = true;
}

void CharacterAttack::launchProjectile(engine::GameObject* target) {
  const auto* stats = gameObject().GetComponent<CharacterStatus>();
  if (stats == nullptr || stats->Projectile.empty()) return;
  auto* copy = engine().Templates().Instantiate(stats->Projectile, transform().Position() + Offset,
                                                glm::quat(1, 0, 0, 0), nullptr);
  if (copy == nullptr) return;
  // The copy starts along the character's facing, and LookAt below overrides that when there is a
  // target. MissileBase flies along this facing.
  copy->transform().Forward(transform().Forward());
  if (auto* missile = copy->GetComponent<MissileBase>()) {
    // Needed for the missile to work at all, since it ignores contacts while it has no owner.
    missile->Owner = &gameObject();
    missile->Damage = stats->Damage;
    if (target != nullptr) copy->transform().LookAt(target->transform().Position());
  }
}

void CharacterAttack::PlaySoundLaunch() {
  if (const auto* stats = gameObject().GetComponent<CharacterStatus>())
    PlayAttackClip(engine(), stats->SoundLaunch, transform().Position());
}

// Readies the next swing: earlier victims can be struck again, and the sound and the shot are
// allowed once more. CharacterSystem calls it as an attack step ends.
void CharacterAttack::StartDamage() {
  listObjHitted.clear();
  Activated = false;
  deploy = false;
}

// Marks an object as struck, so DoDamage passes over it until the next StartDamage.
void CharacterAttack::AddObjHitted(engine::GameObject* obj) { listObjHitted.emplace_back(obj); }

void CharacterAttack::AddFloatingText(const glm::vec3& pos, const std::string& text) {
  if (FloatingText.empty()) return;
  auto* copy = engine().Templates().Instantiate(FloatingText, pos, transform().Rotation(), nullptr);
  if (copy == nullptr) return;
  // The leading :: picks the component class, because the plain name means this class's string
  // member.
  if (auto* floating = copy->GetComponent<::FloatingText>()) floating->Text = text;
  engine().Remove(copy, 1);
}
