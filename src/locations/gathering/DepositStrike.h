#pragma once
// One stroke on a deposit, for every kind that carries a deposit's fields (HitCount, Exp,
// ObjectReplace, ParticleObject, ParticleDuration, SoundHit, SoundDestruct, LootCount, LootItem,
// canInteract): experience, the hit effect, the count down, and on the last stroke the loot,
// the end of the work, the destruction sound, the remains and the deposit's removal.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "locations/LootGiver.h"
#include "locations/gathering/HitEffect.h"
#include "startup/state/GameManager.h"

class DepositStrike {
 public:
  // Whether it was the last stroke.
  template <class Deposit>
  static bool Apply(Deposit& d) {
    if (auto* game = GameManager::Instance()) game->AddExperience(d.Exp);
    HitEffect::Spawn(d.ParticleObject, d.transform(), static_cast<float>(d.ParticleDuration));
    --d.HitCount;
    const glm::vec3 at = d.transform().Position();
    if (d.HitCount > 0) {
      HitEffect::PlayOnce(d.SoundHit, at);
      return false;
    }
    LootGiver::GiveLoot(d.LootItem.item, d.LootCount);
    d.canInteract = false;
    HitEffect::PlayOnce(d.SoundDestruct, at);
    if (!d.ObjectReplace.empty()) {
      if (engine::GameObject* remains = engine::Instantiate(d.ObjectReplace))
        remains->transform().SetPositionAndRotation(at, d.transform().Rotation());
    }
    engine::Remove(&d.gameObject());
    return true;
  }
};
