#pragma once
// Desktop keys for the player's actions: Space attacks while held, Z works the interaction
// target while held.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class KeyboardControl : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnFrame() override;
};
