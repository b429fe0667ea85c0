/*
 * Switches a water object between cheap puddles and a reflecting surface. OnBegin collects the
 * puddles and the surface's reflection component, then applies state 0. Later calls reuse those
 * references and steer two other components: WaterReflection through changeLayers and LODwater
 * through showLOD.
 */
#include "locations/water/ChangeWaterQuality.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "locations/water/WaterReflection.h"

ENGINE_REGISTER(ChangeWaterQuality);

namespace {

engine::GameObject* FirstChild(const engine::GameObject& object) {
  return object.Children().empty() ? nullptr : object.Children().front();
}

}  // namespace

void ChangeWaterQuality::Describe(engine::TypeDescription& t) {
  t.Method("ChangeWaterQualityGraphics", &ChangeWaterQuality::ChangeWaterQualityGraphics);
  t.Method("ActiveLowQualityPuddle", &ChangeWaterQuality::ActiveLowQualityPuddle);
}

void ChangeWaterQuality::OnBegin() {
  // The puddles must be gathered before state 0 is applied at the end, or none would be switched
  // on. Clearing first avoids duplicates if this runs again.
  puddles.clear();
  for (engine::GameObject* puddle : engine::GameObject::FindAllWithTag("LowQualityWater"))
    puddles.emplace_back(puddle);
  engine::GameObject* surface = FirstChild(gameObject());
  waterScript = surface ? surface->GetComponent<WaterReflection>() : nullptr;
  ChangeWaterQualityGraphics(0);
}

// Only the renderer is switched, not the object. That is enough to make WaterReflection::Reflect
// return false in state 0.
void ChangeWaterQuality::SurfaceShown(bool shown) const {
  engine::GameObject* surface = FirstChild(gameObject());
  if (engine::Renderer* renderer = surface ? surface->GetComponent<engine::Renderer>() : nullptr)
    renderer->Enabled(shown);
}

int32_t ChangeWaterQuality::ChangeWaterQualityGraphics(int32_t stateWater) {
  switch (stateWater) {
    case 0:
      SurfaceShown(false);
      ActiveLowQualityPuddle(true);
      showLOD = false;
      break;
    case 1:
    case 2:
      ActiveLowQualityPuddle(false);
      SurfaceShown(true);
      // State 1 makes the reflection drop its middle-quality layers; state 2 keeps them.
      if (waterScript) waterScript->changeLayers = stateWater == 1;
      showLOD = true;
      break;
    default: break;
  }
  return stateWater;
}

bool ChangeWaterQuality::ActiveLowQualityPuddle(bool activePuddle) {
  for (const engine::Ref<engine::GameObject>& puddle : puddles)
    if (puddle) puddle->SetActive(activePuddle);
  return true;
}
