#pragma once
// One stroke on a tree or another thing cut down, for every kind that carries the felling fields
// (HitCount, Exp, ObjectDestroy, TimeObjectDestroy, ParticleObject, ParticleDuration, SoundHit,
// SoundDestruct, LootCount, LootItem, canInteract): experience, the hit effect, the count down,
// and on the last stroke the loot, the sounds, the fall of the trunk, the object out of the
// player's targets and off the maps, and the trunk's removal.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locations/LootGiver.h"
#include "locations/gathering/HitEffect.h"
#include "locations/gathering/TreeFelling.h"
#include "player/ResourceController.h"
#include "startup/state/GameManager.h"
#include "worldmap/MapMarker.h"

class TreeStrike {
 public:
  enum class Kind { Tree, Cut };

  // Whether it was the last stroke.
  template <class Felled>
  static bool Apply(Felled& f, Kind kind) {
    if (auto* game = GameManager::Instance()) game->AddExperience(f.Exp);
    HitEffect::Spawn(f.ParticleObject, f.transform(), static_cast<float>(f.ParticleDuration));
    --f.HitCount;
    const glm::vec3 at = f.transform().Position();
    if (f.HitCount > 0) {
      HitEffect::PlayOnce(f.SoundHit, at);
      return false;
    }
    LootGiver::GiveLoot(f.LootItem.item, f.LootCount);
    if (kind == Kind::Tree) HitEffect::PlayOnce(f.SoundHit, at);
    HitEffect::PlayOnce(f.SoundDestruct, at);
    engine::GameObject* trunk = f.ObjectDestroy.Get();
    if (trunk != nullptr) {
      if (auto* felling = trunk->template GetComponent<TreeFelling>()) felling->flagFall = true;
    }
    f.gameObject().Tag("Untagged");
    if (auto* marker = f.gameObject().template GetComponent<ResourceController>()) marker->SetOff();
    if (auto* radar = f.gameObject().template GetComponent<MapMarker>()) {
      if (kind == Kind::Tree) radar->hide();
      else radar->isActive = false;
    }
    // Also without a trunk: a spent object that stayed usable would give its loot on every
    // further stroke of the running work loop.
    f.canInteract = false;
    if (trunk != nullptr) engine::Remove(trunk, f.TimeObjectDestroy);
    return true;
  }
};
