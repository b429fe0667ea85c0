#pragma once
// The kit's item database of a scene: item id = index in Items.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "starterkit/character/inventory/ItemCollector.h"

class ItemManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<ItemCollector> Items;

  // Null for an index outside the list.
  const ItemCollector* Item(int32_t index) const;
  // The item's template as an object, made once under an inactive holder so it never runs;
  // null without a template.
  engine::GameObject* Prototype(int32_t index);

 private:
  engine::Ref<engine::GameObject> holder_;
  std::map<int32_t, engine::Ref<engine::GameObject>> prototypes_;
};
