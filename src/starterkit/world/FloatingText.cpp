/*
 * Registers the component and describes its one field, Text.
 */
#include "starterkit/world/FloatingText.h"

ENGINE_REGISTER(FloatingText);

void FloatingText::Describe(engine::TypeDescription& t) { t.Field("Text", &FloatingText::Text); }
