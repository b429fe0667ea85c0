#pragma once
// A deposit (stone, iron, any block broken with a pickaxe): experience on every stroke, its loot,
// remains in its place and its own removal on the last one. The stroke is done only while the
// class's cached room answer says the loot fits.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "inventory/items/ItemRow.h"
#include "locations/InteractionObject.h"

class MiningObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  // The class's cached answer of CheckInventory.
  static bool& canPickUp();

  // The deposit's audio source goes to the mixer's sound group.
  void OnCreate() override;
  bool CheckInventory() override;
  void ApplyIteraction() override;
  // Once on the deposit's own source, when it has one (for the scene's animation events).
  void PlaySound(const engine::AudioClipPtr& clip);
  // Shows a copy of the remains in the deposit's place for 5.5 s (for scene bindings).
  void ReplaceObject();

  int32_t HitCount = 5;
  int32_t Exp = 10;
  std::string ObjectReplace;   // template path of the remains
  std::string ParticleObject;  // template path of the hit effect; may be empty
  int32_t ParticleDuration = 1;
  engine::AudioClipPtr SoundHit;
  engine::AudioClipPtr SoundDestruct;
  uint32_t LootCount = 0;
  Tessaro::Inventory::ItemRow LootItem;
  engine::Ref<engine::AudioSource> sound;

 protected:
  // The answer of the object's own class.
  virtual bool& ClassCanPickUp() { return canPickUp(); }

 private:
  engine::Routine Replace();
};
