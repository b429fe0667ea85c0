#pragma once
// One skin of the skin dryer: the output item and the model on the dryer that shows it.
#include <string>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/RecordCodec.h"
#include "engine/Ref.h"
#include "inventory/items/ItemRow.h"

struct ItemOnSkinDryer {
  std::string name;  // a label
  Tessaro::Inventory::ItemRow inventoryItem;
  engine::Ref<engine::GameObject> model;

  // In documents: {"name": "Leather", "inventoryItem": 90, "model": {"ref": "leather"}}.
  static constexpr auto Members() {
    return std::tuple{engine::Member("name", &ItemOnSkinDryer::name),
                      engine::Member("inventoryItem", &ItemOnSkinDryer::inventoryItem),
                      engine::Member("model", &ItemOnSkinDryer::model)};
  }
};
