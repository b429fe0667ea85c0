#pragma once
// Something cut down that is not a tree: strokes as a tree's, but no room check (every stroke
// counts), only the destruction sound on the last stroke, and its radar marker switched off
// rather than hidden.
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

class CuttingObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  // Never written: the class keeps the base check.
  static bool& canPickUp();

  void OnCreate() override;
  void ApplyIteraction() override;
  ::RequiredInstrument GetRequiredInstrument() const { return requiredInstrument; }

  engine::SpritePtr InteractionIncon;  // not used
  int32_t HitCount = 5;
  int32_t Exp = 10;
  float InteractionDistance = 0;  // read by nothing
  std::string ObjectReplace;      // not used
  engine::Ref<engine::GameObject> ObjectDestroy;
  float TimeObjectDestroy = 0;
  std::string ParticleObject;
  int32_t ParticleDuration = 1;
  engine::AudioClipPtr SoundHit;
  engine::AudioClipPtr SoundDestruct;
  uint32_t LootCount = 0;
  Tessaro::Inventory::ItemRow LootItem;
  ::RequiredInstrument requiredInstrument = ::RequiredInstrument::None;
  engine::Ref<engine::AudioSource> sound;
};
