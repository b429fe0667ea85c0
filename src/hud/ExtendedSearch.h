#pragma once
// Finding a bone of a model by name.
#include <string_view>

namespace engine {
class GameObject;
}

class ExtendedSearch {
 public:
  // Depth first: the object itself, then each child fully in child order. Null when no object
  // of the hierarchy has that name.
  static engine::GameObject* SearchHierarchyForBone(engine::GameObject* current, std::string_view name);
};
