/*
 * Walks an object tree recursively and returns the first object whose name matches exactly.
 */
#include "hud/ExtendedSearch.h"

#include "engine/GameObject.h"

engine::GameObject* ExtendedSearch::SearchHierarchyForBone(engine::GameObject* current,
                                                           std::string_view name) {
  if (current == nullptr) return nullptr;
  if (current->Name() == name) return current;
  for (engine::GameObject* child : current->Children()) {
    // The first hit ends the walk, so later duplicates are never reached.
    if (engine::GameObject* found = SearchHierarchyForBone(child, name)) return found;
  }
  return nullptr;
}
