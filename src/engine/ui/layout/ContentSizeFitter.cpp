/*
 * Resizes the object's own rectangle, on the axes set to PreferredSize, to what
 * LayoutGroup::PreferredOf reports. It does nothing without a RectTransform.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Describe(TypeDescription& t) {
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
  t.Field("verticalFit", &ContentSizeFitter::verticalFit);
}
ENGINE_REGISTER(ContentSizeFitter);

void ContentSizeFitter::SetLayout() {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const bool width = horizontalFit == FitMode::PreferredSize, height = verticalFit == FitMode::PreferredSize;
  if (!width && !height) return;
  // Measured once before either axis is set, so the new width cannot change the height asked for
  // in this pass.
  const glm::vec2 wanted = LayoutGroup::PreferredOf(*own);
  if (width) own->SetSizeWithCurrentAnchors(0, wanted.x);
  if (height) own->SetSizeWithCurrentAnchors(1, wanted.y);
}

}  // namespace engine
