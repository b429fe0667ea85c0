#include "hud/effects/AnimationUV2.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Renderer.h"

void AnimationUV2::Describe(engine::TypeDescription& t) { t.Field("speed", &AnimationUV2::speed); }

void AnimationUV2::OnFrame() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  glm::vec2& offset = renderer->material().mainTextureOffset;
  offset.x += speed * engine().Time().DeltaTime();
  if (offset.x > 1) offset.x = 0;
  if (offset.x < 0) offset.x = 1;
}

ENGINE_REGISTER(AnimationUV2);
