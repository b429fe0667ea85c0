#pragma once
// A stairs volume: the player entering it brings storey 2 of the building into view. Without
// a live storey controller nothing happens.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class Floor2Trigger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnContactEnter(const engine::Contact& contact) override;
};
