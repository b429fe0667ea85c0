/*
 * Ties a saved item to its scene object and remembers the materials its model starts with.
 * Materials are stored in the order MeshRenderers gives, so code that puts them back has to walk
 * the model with the same method.
 */
#include "building/file/BuildedItemObject.h"

#include "building/objects/BuildingController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

BuildedItemObject::BuildedItemObject(std::shared_ptr<BuildingItem> buildingItem,
                                     engine::GameObject* buildingItemGO)
    : buildingItem(std::move(buildingItem)), buildingItemGO(buildingItemGO) {
  // Without a scene object the model reference and the material list stay empty; the saved item is
  // still held.
  if (buildingItemGO == nullptr) return;
  if (auto* controller = buildingItemGO->GetComponentInChildren<BuildingController>())
    buildingItemModel = controller->buildingModel;
  if (engine::GameObject* model = buildingItemModel.Get()) {
    for (engine::Renderer* renderer : MeshRenderers(*model))
      defaultMaterials.push_back(renderer->SharedMaterial());
  }
}

std::vector<engine::Renderer*> BuildedItemObject::MeshRenderers(const engine::GameObject& object) {
  std::vector<engine::Renderer*> meshes;
  for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) {
    // The casts test the real type, so classes derived from these three are left out as well.
    if (dynamic_cast<engine::LineRenderer*>(renderer) != nullptr ||
        dynamic_cast<engine::SpriteRenderer*>(renderer) != nullptr ||
        dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) != nullptr)
      continue;
    meshes.push_back(renderer);
  }
  return meshes;
}
