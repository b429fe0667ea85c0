#pragma once
// A volume at a building's door: the player walking in hides the roof for the rest of the visit.
// A roof kept by the location save comes back as a copy from its template at the place it stood;
// the volume takes that copy for its roof.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class HospitaleRoofController : public engine::Component {  // sic
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnContactEnter(const engine::Contact& contact) override;

  engine::Ref<engine::GameObject> hospitaleRoof;

 private:
  // The roof: the one set, or once that is gone, the copy the location save made of it.
  engine::GameObject* Roof();

  // What the save's copy of the roof is known by: its saved name, its tag and where it stood.
  std::string roofName_;
  std::string roofTag_;
  glm::vec3 roofAt_{0};
};
