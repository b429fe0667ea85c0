#pragma once
// A thrown bomb: tossed forward and up, it bursts into its damage object when its fuse ends.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class ThrowBombSkill : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  float Dulation = 3;  // the kit's spelling: the fuse in seconds
  std::string DamageSkill;
  float Force = 300;

  engine::Routine countdown();
};
