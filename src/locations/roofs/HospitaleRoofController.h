#pragma once
// A volume at a building's door: the player walking in hides the roof for the rest of the visit.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class HospitaleRoofController : public engine::Component {  // sic
 public:
  static void Describe(engine::TypeDescription& t);

  void OnContactEnter(const engine::Contact& contact) override;

  engine::Ref<engine::GameObject> hospitaleRoof;
};
