/*
 * Picks one of two interface canvases from the reduced shape of the display. OnActivate stores the
 * size and ratio, then sets both canvases from one flag.
 */
#include "hud/screen/CanvasSelector.h"

#include "engine/render/Display.h"
#include "hud/screen/AspectRatio.h"

void CanvasSelector::Describe(engine::TypeDescription& t) {
  t.Field("Canvas", &CanvasSelector::Canvas);
  t.Field("Canvas43", &CanvasSelector::Canvas43);
}

void CanvasSelector::OnActivate() {
  if (const engine::Display* display = engine::Display::Current()) {
    height = display->RenderingHeight();
    width = display->RenderingWidth();
  }
  aspectRatio = AspectRatio::GetAspectRatio(height, width);
  // The ratio is (height, width): 1024 by 768 reduces to x 3, y 4.
  const bool fourByThree = aspectRatio.x == 3 && aspectRatio.y == 4;
  if (engine::GameObject* narrow = Canvas43.Get()) narrow->SetActive(fourByThree);
  if (engine::GameObject* ordinary = Canvas.Get()) ordinary->SetActive(!fourByThree);
}

ENGINE_REGISTER(CanvasSelector);
