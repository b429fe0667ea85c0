/*
 * Asks the engine's installed text metric for the room the string needs at its font size and line
 * spacing.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

void Text::Describe(TypeDescription& t) {
  Graphic::Describe(t);
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("lineSpacing", &Text::lineSpacing);
  t.Field("alignment", &Text::alignment);
  t.Field("wrap", &Text::wrap);
}
ENGINE_REGISTER(Text);

float Text::PreferredWidth() const {
  // A wrap width of 0 turns wrapping off, whatever `wrap` says.
  return engine().Module<TextMetrics>().Metric().Measure(text, fontSize, lineSpacing, 0).x;
}

float Text::PreferredHeight() const {
  const RectTransform* rt = rectTransform();
  // Depends on the rectangle's current width, so set that before asking for the height.
  float width = wrap && rt ? rt->ScreenRect().width : 0;
  return engine().Module<TextMetrics>().Metric().Measure(text, fontSize, lineSpacing, width).y;
}

}  // namespace engine
