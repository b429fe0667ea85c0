#pragma once
// A contact spawner: when the kit's player walks into its volume it drops copies of one
// template around itself (whole-number offsets from -radius to radius - 1), removes itself when
// told to, and the copies go again after Duration seconds when that is above 0.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SpawnerTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnContactEnter(const engine::Contact& contact) override;
  void Spawn();

  // The template's resource name; empty spawns nothing.
  std::string ObjectSpawn;
  bool DestroyAfterActive = true;
  float Duration = 3;
  int32_t radius = 1;
  int32_t SpawnNum = 1;
};
