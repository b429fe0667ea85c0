/*
 * Measures the screen once in OnBegin and scales InterfaceObj to match.
 */
#include "hud/screen/InterfaceFixTwotoOne.h"

#include "engine/render/Screen.h"

void InterfaceFixTwotoOne::OnBegin() {
  const engine::Screen* screen = engine::Screen::Current();
  if (screen == nullptr) return;
  ScrWidth = screen->Width();
  ScrHeight = screen->Height();
  // Whole division: 2340 by 1080 gives 2 and scale 0.93, 1920 by 1080 gives 1 and full size.
  const int32_t whole = ScrHeight > 0 ? ScrWidth / ScrHeight : 0;
  ScrResult = static_cast<float>(whole);
  if (engine::GameObject* object = InterfaceObj.Get())
    object->transform().LocalScale(glm::vec3(ScrResult >= 2 ? 0.93f : 1.0f));
}

ENGINE_REGISTER(InterfaceFixTwotoOne);
