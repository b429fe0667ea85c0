#pragma once
// The starter kit's player root, through which the kit's parts find "the player". So far its
// type and its object; spawn triggers react only to objects that carry it or a PlayerSave.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class PlayerManagerKR : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  engine::Ref<engine::GameObject> Player;  // its own object
};
