/*
 * Dresses a pack-opening box in the texture of the pack being opened. OnCreate settles which
 * material is shared with the renderer, and SetTexture later changes that material's main texture.
 */
#include "store/packs/StoreBoxModel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(StoreBoxModel);

void StoreBoxModel::Describe(engine::TypeDescription& t) {
  t.Field("material", &StoreBoxModel::material);
  t.Field("packs", &StoreBoxModel::packs);
  t.Field("textures", &StoreBoxModel::textures);
  t.Names("textures", engine::ResourceKind::Sprite);
}

void StoreBoxModel::OnCreate() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  if (material) renderer->SharedMaterial(material);
  else material = renderer->SharedMaterial();
}

bool StoreBoxModel::Shows(std::string_view packID) const {
  return std::find(packs.begin(), packs.end(), packID) != packs.end();
}

void StoreBoxModel::SetTexture(std::string_view packID) {
  if (!material) return;
  // The shorter list sets the limit, so a pack without a texture entry leaves the current texture
  // in place.
  for (size_t i = 0; i < packs.size() && i < textures.size(); ++i) {
    if (packs[i] == packID) material->mainTexture = textures[i];
  }
}
