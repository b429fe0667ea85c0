#pragma once
// The frame rate on the object's text: "60 fps 16.7 ms", from a smoothed frame time.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;
  // The text for the smoothed frame time in milliseconds and the frames a second.
  static std::string Format(float msec, float fps);

  float msec = 0;
  float fps = 0;
  float deltaTime = 0;
  engine::Ref<engine::Text> fpsText;
};
