#pragma once
// A receiver for scene bindings of the radiation aura; its operations do nothing.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class RadiationAuraEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void StartAuraEffect() {}
  void StopAuraEffect() {}
};
