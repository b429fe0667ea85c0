/*
 * Rebuilds the bone list of the skinned mesh on its own object from stored names, searching from
 * the nearest object upwards, itself included, that has a BaseCharacterController, or else from
 * the topmost one.
 */
#include "characters/Dismemberment/BonesHolder.h"

#include "characters/BaseCharacterController.h"
#include "engine/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hud/ExtendedSearch.h"

ENGINE_REGISTER(BonesHolder);

void BonesHolder::Describe(engine::TypeDescription& t) {
  t.Field("rootBone", &BonesHolder::rootBone);
  t.Field("names", &BonesHolder::names);
}

engine::GameObject* BonesHolder::SearchHierarchyForBone(engine::GameObject* current, std::string_view name) {
  return ExtendedSearch::SearchHierarchyForBone(current, name);
}

void BonesHolder::OnBegin() {
  engine::GameObject* character = &gameObject();
  while (character->GetComponent<BaseCharacterController>() == nullptr && character->Parent() != nullptr) {
    character = character->Parent();
  }
  auto* mesh = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  if (mesh == nullptr) return;
  mesh->bones.clear();
  // Each name adds one entry whatever the search returns, so later bones keep their index.
  for (const std::string& name : names) mesh->bones.emplace_back(SearchHierarchyForBone(character, name));
  mesh->rootBone = SearchHierarchyForBone(character, rootBone);
}
