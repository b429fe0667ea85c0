#pragma once
// One built item in the home scene: the saved item (the same object the building file's
// collection holds), its scene object, its model and the materials the model was drawn with.
#include <memory>
#include <vector>

#include "building/file/BuildingItem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

class BuildedItemObject {
 public:
  // Takes the model of the first BuildingController in the object or below it, and the material
  // of every mesh renderer in that model, in the engine's order.
  BuildedItemObject(std::shared_ptr<BuildingItem> buildingItem, engine::GameObject* buildingItemGO);

  // The plain mesh renderers of the object and its active descendants (no line, sprite or
  // skinned ones), in the engine's order.
  static std::vector<engine::Renderer*> MeshRenderers(const engine::GameObject& object);

  std::shared_ptr<BuildingItem> buildingItem;
  engine::Ref<engine::GameObject> buildingItemGO;
  engine::Ref<engine::GameObject> buildingItemModel;
  std::vector<engine::MaterialPtr> defaultMaterials;
};
