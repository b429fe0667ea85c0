/*
 * Rebuilds a RectTransform's offsets on activation from two stored positions.
 */
#include "hud/screen/FixBugSlider.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void FixBugSlider::Describe(engine::TypeDescription& t) {
  t.Field("positionMin", &FixBugSlider::positionMin);
  t.Field("positionMax", &FixBugSlider::positionMax);
}

void FixBugSlider::OnActivate() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    // The y values cross over: positionMin (10, -5) and positionMax (-10, 5) give offsets (10, 5)
    // and (-10, -5).
    rect->OffsetMin({positionMin.x, positionMax.y});
    rect->OffsetMax({positionMax.x, positionMin.y});
  }
}

ENGINE_REGISTER(FixBugSlider);
