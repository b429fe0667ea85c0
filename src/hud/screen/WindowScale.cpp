/*
 * Sets the element's scale once at creation, from GetScale; z stays 1 in either case.
 */
#include "hud/screen/WindowScale.h"

#include "engine/GameObject.h"
#include "hud/screen/ScreenShape.h"

glm::vec3 WindowScale::GetScale() const {
  return ScreenShape::Wide() ? glm::vec3(newScale, newScale, 1) : glm::vec3(1, 1, 1);
}

void WindowScale::OnCreate() { transform().LocalScale(GetScale()); }

ENGINE_REGISTER(WindowScale);
