#pragma once
// The red plasma gun effect of a boss; its start and stop hooks have nothing to do yet.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class RedPlasmaGunEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void StartRedPlasmaGunEffect() {}
  void StopRedPlasmaGunEffect() {}

  engine::Ref<engine::GameObject> redPlasmaGunEffect;
};
