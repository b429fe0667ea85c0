/*
 * Exposes the outline's colour, distance and alpha switch as named fields, and registers the
 * component type.
 */
#include "engine/ui/effects/Outline.h"

namespace engine {

void Outline::Describe(TypeDescription& t) {
  t.Field("effectColor", &Outline::effectColor);
  t.Field("effectDistance", &Outline::effectDistance);
  t.Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}
ENGINE_REGISTER(Outline);

}  // namespace engine
