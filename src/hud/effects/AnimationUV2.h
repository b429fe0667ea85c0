#pragma once
// Scrolls the main texture sideways at `speed` texture widths a second, wrapping within 0..1.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class AnimationUV2 : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnFrame() override;

  float speed = 0.5f;
};
