/*
 * Describes a sprite's picture, colour and mirroring, after the material and shape that Renderer
 * describes.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Describe(TypeDescription& t) {
  Renderer::Describe(t);
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
}
ENGINE_REGISTER(SpriteRenderer);

}  // namespace engine
