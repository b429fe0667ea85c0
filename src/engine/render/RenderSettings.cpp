/*
 * Finds the current engine's ambient light settings, or null without an engine.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings* RenderSettings::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<RenderSettings>() : nullptr;
}

}  // namespace engine
