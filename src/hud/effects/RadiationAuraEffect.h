#pragma once
// A receiver for scene bindings of the radiation aura; its operations do nothing.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class RadiationAuraEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void StartAuraEffect() {}
  void StopAuraEffect() {}
  void StartRadiationAuraEffect() {}
  void StopRadiationAuraEffect() {}

  engine::Ref<engine::GameObject> radiationAuraEffect;
};
