/*
 * Tells whether the pointer is over the interface by casting a ray at one position: the first
 * touch when there is one, otherwise the mouse.
 */
#include "building/objects/BuildingClickContoller.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER(BuildingClickContoller);

void BuildingClickContoller::Describe(engine::TypeDescription&) {}

void BuildingClickContoller::OnCreate() { fingerID = 0; }

bool BuildingClickContoller::IsPointerOverUIObject() const {
  auto& input = engine().Module<engine::Input>();
  const glm::vec2 at = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
  return !engine().Module<engine::EventSystem>().RaycastAll(at).empty();
}
