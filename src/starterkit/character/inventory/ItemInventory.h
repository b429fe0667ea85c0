#pragma once
// What a wearable kit item adds to its wearer; on the item's template.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "starterkit/character/stats/WeaponType.h"

class ItemInventory : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  int32_t Damage = 0;
  int32_t Defend = 0;
  float Distance = 2;
  WeaponType Type = WeaponType::Melee;
  std::string Missle;  // the kit's spelling; a template path
  int32_t ItemEmbedSlotIndex = 0;
  std::vector<engine::AudioClipPtr> SoundHit;
  std::vector<engine::AudioClipPtr> SoundLaunch;
  float SpeedAttack = 1;
  bool PrimaryWeapon = false;
};
