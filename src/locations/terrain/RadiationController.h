#pragma once
// A radiation zone that exists only on the hard difficulty: one copy of its template per scene
// load.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class RadiationController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  std::string radiationTemplate;  // template path of the zone
};
