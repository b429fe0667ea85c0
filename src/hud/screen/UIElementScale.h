#pragma once
// A companion of single HUD elements: on a screen at least twice as wide as high it shrinks the
// element to 0.8, moves it 60 to the right and narrows it by 60, once at creation; an element
// with a grid layout takes, each time it becomes active, the height of its two-column grid.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class UIElementScale : public engine::Component {
 public:
  static constexpr float kWideScale = 0.8f;
  static constexpr float kWideShift = 60;

  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override;
  void OnActivate() override;
};
