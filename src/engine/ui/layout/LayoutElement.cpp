/*
 * Exposes a child's layout requests as named fields and registers the type. LayoutGroup reads them
 * in Children, PreferredOf and FlexibleOf, and skips a disabled element.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutElement::Describe(TypeDescription& t) {
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
  t.Field("minWidth", &LayoutElement::minWidth);
  t.Field("minHeight", &LayoutElement::minHeight);
  t.Field("preferredWidth", &LayoutElement::preferredWidth);
  t.Field("preferredHeight", &LayoutElement::preferredHeight);
  t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
  t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}
ENGINE_REGISTER(LayoutElement);

}  // namespace engine
