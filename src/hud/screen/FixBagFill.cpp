/*
 * Writes two scene-editable offsets into the element's own RectTransform on activation; an element
 * without one is left alone.
 */
#include "hud/screen/FixBagFill.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

void FixBagFill::Describe(engine::TypeDescription& t) {
  t.Field("offsetMin", &FixBagFill::offsetMin);
  t.Field("offsetMax", &FixBagFill::offsetMax);
}

void FixBagFill::OnActivate() {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->OffsetMin(offsetMin);
    rect->OffsetMax(offsetMax);
  }
}

ENGINE_REGISTER(FixBagFill);
