/*
 * Swaps two floor objects, and registers the controller in the engine's instance table, where
 * Instance() finds it for the stair triggers.
 */
#include "locations/roofs/FloorController.h"

#include <typeindex>

#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(FloorController);

namespace {

void Show(const engine::Ref<engine::GameObject>& floor, bool shown) {
  if (floor) floor->SetActive(shown);
}

// False for an unset floor too, so asking for a floor that was never assigned changes nothing.
bool Hidden(const engine::Ref<engine::GameObject>& floor) { return floor && !floor->ActiveSelf(); }

}  // namespace

void FloorController::Describe(engine::TypeDescription& t) {
  t.Field("Floor1", &FloorController::Floor1);
  t.Field("Floor2", &FloorController::Floor2);
}

FloorController* FloorController::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<FloorController*>(e->InstanceOf(std::type_index(typeid(FloorController)))) : nullptr;
}

void FloorController::OnBegin() {
  Show(Floor1, true);
  Show(Floor2, false);
  // A later controller leaves the registration alone, though it has set up its own floors above.
  if (Instance() == nullptr) engine().SetInstance(std::type_index(typeid(FloorController)), this);
}

void FloorController::ShowFloor1() {
  if (!Hidden(Floor1)) return;
  Show(Floor1, true);
  Show(Floor2, false);
}

void FloorController::ShowFloor2() {
  // With this floor already in view the call ends, so crossing the same trigger again has no
  // effect.
  if (!Hidden(Floor2)) return;
  Show(Floor1, false);
  Show(Floor2, true);
}
