#pragma once
// A stone block that carries a deposit's fields and rules but is no interactable: it never joins
// the scene registry, so the player neither targets nor works it. At run time it only routes its
// audio source to the mixer's sound group.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "inventory/items/ItemRow.h"
#include "locations/InteractionPoint.h"
#include "locations/InteractionType.h"
#include "locations/RequiredInstrument.h"

class StoneMineObject : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  static bool& canPickUp();
  static bool& hasChecked();

  void OnCreate() override;
  bool CheckInventory();
  void ApplyIteraction();

  std::vector< ::RequiredInstrument> RequiredInstrument;
  engine::Ref<engine::GameObject> ObjectPoint;
  float MinimumInteractionDistance = 0;
  float MaximumInteractionDistance = 0;
  std::vector<InteractionPoint> InteractionPosition;
  int32_t InstrumentDurabilityChange = 1;
  InteractionType interactionType = InteractionType::PickUp;
  std::string ObjectName;
  float InteractionTime = 0;
  bool canInteract = true;
  int32_t HitCount = 5;
  int32_t Exp = 10;
  std::string ObjectReplace;
  std::string ParticleObject;
  int32_t ParticleDuration = 1;
  engine::AudioClipPtr SoundHit;
  engine::AudioClipPtr SoundDestruct;
  uint32_t LootCount = 0;
  Tessaro::Inventory::ItemRow LootItem;
  engine::Ref<engine::AudioSource> sound;
};
