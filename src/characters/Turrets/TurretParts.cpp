/*
 * Holds the steps that turret classes share as free functions working on whatever turret and parts
 * they are handed. Damage leads back into the turret's own Die, which can in turn call ShowDeath.
 */
#include "characters/Turrets/TurretParts.h"

#include "characters/BaseCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "hud/FloatingTextController.h"
#include "player/ResourceController.h"
#include "worldmap/MapMarker.h"

namespace turrets {

// Answers the full damage even when less health was left. A hit of 6 shows "-6"; on a turret with
// 10 health the first such hit leaves 4 and the second calls Die.
int32_t TakePlainDamage(BaseCharacterController& turret, int32_t damage) {
  turret.Health(turret.Health() - damage);
  FloatingTextController::CreateFloatingText(std::to_string(-damage), &turret.transform());
  if (turret.Health() <= 0) turret.Die();
  return damage;
}

// Callers must expect null. The copy is a child of the muzzle and is not removed here, so its
// lifetime is the caller's concern.
engine::GameObject* AtMuzzle(const std::string& templatePath, engine::GameObject* muzzle) {
  if (muzzle == nullptr || templatePath.empty()) return nullptr;
  engine::Templates& templates = muzzle->engine().Templates();
  if (!templates.Exists(templatePath)) return nullptr;
  return templates.Instantiate(templatePath, muzzle->transform().Position(), muzzle->transform().Rotation(),
                               muzzle);
}

void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
  if (source != nullptr && clip) source->PlayOneShot(clip);
}

// The animator, source, sound, particles and both markers may each be missing; the rest is still
// shown.
void ShowDeath(BaseCharacterController& turret, engine::Animator* animator, engine::AudioSource* source,
               const engine::AudioClipPtr& deadSound, engine::GameObject* deadParticles) {
  if (ResourceController* marker = turret.GetResourceController()) marker->SetOff();
  if (auto* mapMarker = turret.gameObject().GetComponent<MapMarker>()) mapMarker->isActive = false;
  if (animator != nullptr) animator->SetTrigger("Dead");
  Play(source, deadSound);
  if (deadParticles != nullptr) deadParticles->SetActive(true);
}

}  // namespace turrets
