#pragma once
// A test slider for the time of day: it shows the world time, and dragging it sets it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Slider;
}

class CurrentTimeSlider : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnLateFrame() override;

  void UpdateCurrentTimeOfDay();

  engine::Ref<engine::Slider> _slider;
};
