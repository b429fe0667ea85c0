#pragma once
// What a kit character's death means beyond the stats' own death steps; the base means nothing.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class CharacterDie : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  virtual void OnDead();
};
