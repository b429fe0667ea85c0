#pragma once
// The wrecking models of a neighbour base, one inactive scene object per template name
// ("<name>_destroying"): a broken piece without a destroying model of its own borrows the one
// of its template, so a second break moves it on.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class NeighborObjectPool : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The scene's pool, or none.
  static NeighborObjectPool* Instance();

  // The map from the objects' names; a repeated name keeps the first object.
  void OnCreate() override;
  // The pool object of that name, or none.
  engine::GameObject* GetGameObject(std::string_view name) const;

  std::vector<engine::Ref<engine::GameObject>> PoolObjects;

 private:
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> byName_;
};
