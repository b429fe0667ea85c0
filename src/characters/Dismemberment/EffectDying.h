#pragma once
// Fades a dying body: each frame every listed mesh keeps its colour and takes the alpha that the
// dying animation drives.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

class EffectDying : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnFrame() override;

  float _alpha = 1;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshArray;
};
