#pragma once
// A tree felled with an axe: experience on every stroke; on the last one the wood, the trunk
// falling away from the player and removed a while later, and the tree out of the player's
// targets, the location save and the maps. The tree object itself stays. A stroke is done only
// while the class's cached room answer says the wood fits.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Sprite.h"
#include "inventory/items/ItemRow.h"
#include "locations/InteractionObject.h"

class PineTreeObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  static bool& canPickUp();

  // The tree's audio source goes to the mixer's sound group.
  void OnCreate() override;
  bool CheckInventory() override;
  void ApplyIteraction() override;
  // One stroke.
  void ApplyDamage();

  engine::SpritePtr InteractionIncon;  // not used: the tree keeps the shared icon
  int32_t HitCount = 5;
  int32_t Exp = 10;
  std::string ObjectReplace;                      // not used
  engine::Ref<engine::GameObject> ObjectDestroy;  // the trunk
  float TimeObjectDestroy = 0;
  std::string ParticleObject;  // template path of the hit effect; may be empty
  int32_t ParticleDuration = 1;
  engine::AudioClipPtr SoundHit;
  engine::AudioClipPtr SoundDestruct;
  uint32_t LootCount = 0;
  Tessaro::Inventory::ItemRow LootItem;
  engine::Ref<engine::AudioSource> sound;
};
