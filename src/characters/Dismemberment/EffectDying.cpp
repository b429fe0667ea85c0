/*
 * Copies _alpha into the material colour of each listed mesh every frame, passing over empty
 * references.
 */
#include "characters/Dismemberment/EffectDying.h"

ENGINE_REGISTER(EffectDying);

void EffectDying::Describe(engine::TypeDescription& t) {
  t.Field("_alpha", &EffectDying::_alpha);
  t.Field("meshArray", &EffectDying::meshArray);
}

void EffectDying::OnFrame() {
  for (const auto& mesh : meshArray) {
    if (mesh) mesh->material().color.a = _alpha;
  }
}
