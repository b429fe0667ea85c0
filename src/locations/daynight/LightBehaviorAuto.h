#pragma once
// A flickering light: its intensity follows a curve over a cycle of GraphScaleX seconds, the
// curve's value divided by GraphScaleY. A scale of 0 leaves the intensity as it is.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class Light;
}

class LightBehaviorAuto : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnActivate() override;
  void OnFrame() override;

  engine::AnimationCurve LightCurve;
  float GraphScaleX = 0;
  float GraphScaleY = 0;
  float startTime = 0;
  engine::Ref<engine::Light> lightSource;

 private:
  bool scale_reported_ = false;
};
