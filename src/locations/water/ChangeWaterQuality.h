#pragma once
// The water quality of a water object (tag "puddle"), set by the graphics settings: 0 hides the
// water surface (its first child's renderer) behind the cheap puddles (tag "LowQualityWater")
// and stops the level-of-detail switching; 1 reflects without decoration and small parts; 2
// reflects everything. Each scene starts at 0.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}
class WaterReflection;

class ChangeWaterQuality : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  // The value given, whatever it is; only 0, 1 and 2 change anything.
  int32_t ChangeWaterQualityGraphics(int32_t stateWater);
  bool ActiveLowQualityPuddle(bool activePuddle);

  std::vector<engine::Ref<engine::GameObject>> puddles;
  engine::Ref<WaterReflection> waterScript;
  bool showLOD = false;

 private:
  void SurfaceShown(bool shown) const;
};
