#pragma once
// A bunker's emergency way out: the player walking into the volume opens its key-card door
// without the card.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class CardAccessObject;

class EmergencyExit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Only a collider tagged "Player" itself counts, not a part of the player.
  void OnContactEnter(const engine::Contact& contact) override;

  engine::Ref<CardAccessObject> cardAccessObject;
};
