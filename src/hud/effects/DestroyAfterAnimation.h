#pragma once
// Removes its object once the animator's current state has played through once. A state without
// a length (no clip) keeps the object.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class DestroyAfterAnimation : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;
};
