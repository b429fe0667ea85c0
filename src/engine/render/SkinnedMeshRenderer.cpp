/*
 * Adds the bones and the root bone to the fields a plain renderer describes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeDescription& t) {
  Renderer::Describe(t);
  t.Field("bones", &SkinnedMeshRenderer::bones);
  t.Field("rootBone", &SkinnedMeshRenderer::rootBone);
}
ENGINE_REGISTER(SkinnedMeshRenderer);

}  // namespace engine
