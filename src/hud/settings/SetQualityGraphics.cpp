/*
 * Links a drop-down to the engine's quality level. OnBegin shows the current level in the
 * drop-down, and SetQuality applies a chosen one to the engine, the terrain and the puddles. The
 * terrain object is looked up by path on each call, so nothing is cached between locations.
 */
#include "hud/settings/SetQualityGraphics.h"

#include <cstddef>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MethodArg.h"
#include "engine/render/QualitySettings.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Dropdown.h"
#include "platform/Services.h"

ENGINE_REGISTER(SetQualityGraphics);

namespace {

struct QualityRow {
  bool treesAndFoliage;
  int32_t water;
  const char* log;
};

// Indexed by quality level: level 1 keeps trees off and sends water quality 1.
constexpr QualityRow kRows[] = {{false, 0, "LOW"}, {false, 1, "midle"}, {true, 2, "High"}};

}  // namespace

void SetQualityGraphics::Describe(engine::TypeDescription& t) {
  t.Field("dropdownQuality", &SetQualityGraphics::dropdownQuality);
  t.Field("detailDensityArray", &SetQualityGraphics::detailDensityArray);
  t.Method("SetQuality", &SetQualityGraphics::SetQuality);
}

void SetQualityGraphics::OnBegin() {
  if (engine::Dropdown* dropdown = dropdownQuality.Get())
    dropdown->Value(engine().Module<engine::QualitySettings>().Level());
}

void SetQualityGraphics::SetQuality(int32_t level) {
  engine().Module<engine::QualitySettings>().SetLevel(level, true);
  // In a scene without this object the terrain and puddle steps are skipped, while the engine
  // level and frame cap still apply.
  if (engine::GameObject* object = engine::GameObject::Find(kTerrainPath)) {
    if (auto* terrain = object->GetComponent<engine::Terrain>()) {
      // A negative level would read before the table.
      const bool listed = level >= 0 && static_cast<size_t>(level) < detailDensityArray.size();
      // With densities {0.2, 0.5}, level 1 gives 0.5 and level 2 falls back to 1.
      terrain->detailObjectDensity = listed ? detailDensityArray[static_cast<size_t>(level)] : 1.0f;
    }
    // A level beyond the table leaves trees and water as they were, although the density above has
    // already been set.
    if (level >= 0 && level < static_cast<int32_t>(std::size(kRows))) {
      const QualityRow& row = kRows[level];
      if (auto* terrain = object->GetComponent<engine::Terrain>())
        terrain->drawTreesAndFoliage = row.treesAndFoliage;
      for (engine::GameObject* puddle : engine::GameObject::FindAllWithTag(kPuddleTag))
        puddle->SendMessage(kWaterQualityMessage, engine::MethodArg(row.water));
      if (platform::Installed()) platform::DevLog(row.log);
    }
  }
  engine().Time().TargetFrameRate(kTargetFrameRate);
}
