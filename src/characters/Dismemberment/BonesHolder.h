#pragma once
// Binds an extra skinned mesh (a worn item, say) to the skeleton of the character that carries
// it, by bone names.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class BonesHolder : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  static engine::GameObject* SearchHierarchyForBone(engine::GameObject* current, std::string_view name);

  std::string rootBone;
  std::vector<std::string> names;  // in the mesh's bone order
};
