/*
 * Describes the fields shared by drawn elements, which Image's own Describe includes, and looks up
 * the canvas and rectangle anew on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(TypeDescription& t) {
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }
RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace engine
