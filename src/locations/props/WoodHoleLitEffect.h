#pragma once
// The glow in the holes of wooden objects, switched by animation events and scene bindings
// only while its own `enabled` flag (apart from the component's enabled state) is set.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class WoodHoleLitEffect : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void StartWoodHoleLitEffect();
  void StopWoodHoleLitEffect();

  bool enabled = false;
  engine::Ref<engine::GameObject> woodHoleLitEffect1, woodHoleLitEffect2, woodHoleLitEffect3,
      woodHoleLitEffect4, woodHoleLitEffect5, woodHoleLitEffect6;

 private:
  void Show(bool shown) const;
};
