#pragma once
// A fresh engine with an 800 x 600 screen, an overlay canvas and helpers that place panels at
// screen rectangles.
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {

class UiFixture : public EngineFixture {
 protected:
  UiFixture() {
    engine.Module<engine::Screen>().SetResolution(800, 600);
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }

  // A child of `parent` (the canvas by default) covering the screen rectangle `r`, with an
  // image that takes pointer events when `raycast` is set.
  engine::GameObject* Panel(const std::string& name, engine::Rect r, engine::GameObject* parent = nullptr,
                            bool raycast = true) {
    parent = parent ? parent : canvas;
    engine::GameObject* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    engine::Rect up = parent->GetComponent<engine::RectTransform>()->ScreenRect();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = r.Min() - up.Min();
    rt->sizeDelta = r.Size();
    o->AddComponent<engine::Image>()->raycastTarget = raycast;
    return o;
  }

  engine::EventSystem& Events() { return engine.Module<engine::EventSystem>(); }

  engine::GameObject* canvas = nullptr;
};

}  // namespace vorlane::testing
