#pragma once
// A receiver for scene bindings and animation events of an aura; its operations do nothing.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class AuraEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void StartAuraEffect() {}
  void StopAuraEffect() {}

  engine::Ref<engine::GameObject> auraEffect;
};
