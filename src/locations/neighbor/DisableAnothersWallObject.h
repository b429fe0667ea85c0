#pragma once
// On a wrecking model: the last frame of its animation puts it away.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class DisableAnothersWallObject : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Animation event: deactivates this object.
  void ShowDestroyedModel();
};
