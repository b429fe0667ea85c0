#include "hud/effects/AnimationUV.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Renderer.h"

void AnimationUV::Describe(engine::TypeDescription& t) {
  t.Field("uvAnimationTileX", &AnimationUV::uvAnimationTileX);
  t.Field("uvAnimationTileY", &AnimationUV::uvAnimationTileY);
  t.Field("framesPerSecond", &AnimationUV::framesPerSecond);
  t.Field("loop", &AnimationUV::loop);
  t.Field("play", &AnimationUV::play);
  t.Field("Hidewhenstopplaying", &AnimationUV::Hidewhenstopplaying);
}

void AnimationUV::OnBegin() { offsettime = engine().Time().Now(); }

void AnimationUV::OnFrame() {
  const double frames = std::trunc((engine().Time().Now() - offsettime) * framesPerSecond);
  index = std::isfinite(frames) && std::fabs(frames) < INT32_MAX ? static_cast<int32_t>(frames) : 0;
  const int64_t tiles = static_cast<int64_t>(uvAnimationTileX) * uvAnimationTileY;
  // A sheet of no tiles (or a negative count) has nothing to show and nothing to divide by.
  if (uvAnimationTileX <= 0 || uvAnimationTileY <= 0 || tiles > INT32_MAX) return;
  const auto n = static_cast<int32_t>(tiles);
  if (play) {
    index = ((index % n) + n) % n;
    const glm::vec2 size{1.0f / static_cast<float>(uvAnimationTileX),
                         1.0f / static_cast<float>(uvAnimationTileY)};
    const int32_t column = index % uvAnimationTileX;
    const int32_t row = index / uvAnimationTileX;
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
      engine::Material& material = renderer->material();
      material.mainTextureOffset = {static_cast<float>(column) * size.x,
                                    1.0f - size.y - static_cast<float>(row) * size.y};
      material.mainTextureScale = size;
    }
  }
  if (!loop && index >= n - 1) {
    play = false;
    if (Hidewhenstopplaying) {
      if (auto* renderer = gameObject().GetComponent<engine::Renderer>())
        renderer->gameObject().SetActive(false);
    }
  }
}

ENGINE_REGISTER(AnimationUV);
