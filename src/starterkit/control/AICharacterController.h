#pragma once
// The starter kit's AI controller. So far its target: clearing it makes the character drop it;
// the kit's steering comes with the starter-kit layer.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class AICharacterController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::GameObject> ObjectTarget;
};
