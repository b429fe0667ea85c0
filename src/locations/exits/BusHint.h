#pragma once
// The first road's guide at the vehicle: once the player has used the joystick, an arrow points
// at the vehicle for 30 s; reaching it stores that hint done and points at the first container,
// whose first use ends the container hint for good.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class BusHint : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  engine::Ref<engine::GameObject> HintArrow;
  engine::Ref<engine::GameObject> BusArrow;
  bool hintThree = false;
  bool hintFindBus = false;
  engine::RoutineHandle busHintTimer;

 private:
  engine::Routine HintRoutine();
};
