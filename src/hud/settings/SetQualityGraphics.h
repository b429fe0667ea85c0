#pragma once
// The graphics-quality drop-down: applies an engine quality level, thins or thickens the
// location's terrain detail, switches its trees and foliage and the puddles' water to match,
// and caps the frame rate at 30.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Dropdown;
}

class SetQualityGraphics : public engine::Component {
 public:
  static constexpr std::string_view kTerrainPath = "Location/Terrain";
  static constexpr std::string_view kPuddleTag = "puddle";
  // What each puddle's water component hears, with the water quality.
  static constexpr std::string_view kWaterQualityMessage = "ChangeWaterQualityGraphics";
  static constexpr int32_t kTargetFrameRate = 30;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void SetQuality(int32_t level);

  engine::Ref<engine::Dropdown> dropdownQuality;
  // The terrain's detail density by level; a level outside it gets full density.
  std::vector<float> detailDensityArray;
};
