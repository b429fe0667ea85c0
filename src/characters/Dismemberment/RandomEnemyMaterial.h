#pragma once
// A random skin for an enemy when it becomes active: one drawn material for every skinned mesh
// under `RenderParent`, or else for the one `Render`.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class RandomEnemyMaterial : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;

  std::vector<engine::MaterialPtr> Materials;
  engine::Ref<engine::Renderer> Render;
  engine::Ref<engine::GameObject> RenderParent;
};
