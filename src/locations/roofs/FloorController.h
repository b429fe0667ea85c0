#pragma once
// A two-storey building shows one storey at a time, the first at begin. The stair triggers
// address the first controller that began, while it lives.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class FloorController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The first controller that began, or null.
  static FloorController* Instance();

  void OnBegin() override;

  void ShowFloor1();
  void ShowFloor2();

  engine::Ref<engine::GameObject> Floor1;
  engine::Ref<engine::GameObject> Floor2;
};
