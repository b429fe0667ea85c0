#pragma once
// One crop of the garden effect: the crop item whose id the record's first output names, and
// the templates of its growing and ripe plants. `items` holds the plants made for it.
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RecordCodec.h"
#include "engine/Ref.h"
#include "inventory/items/ItemRow.h"

struct ItemOnGarden {
  std::string name;  // a label
  Tessaro::Inventory::ItemRow inventoryItem;
  std::string Growthing;  // object template of a growing plant
  std::string Ripe;       // object template of a ripe plant
  std::vector<engine::Ref<engine::GameObject>> items;

  // In documents: {"name": "Yucca", "inventoryItem": 61, "Growthing": "Plants/YuccaGrowing",
  // "Ripe": "Plants/YuccaRipe"}.
  static constexpr auto Members() {
    return std::tuple{engine::Member("name", &ItemOnGarden::name),
                      engine::Member("inventoryItem", &ItemOnGarden::inventoryItem),
                      engine::Member("Growthing", &ItemOnGarden::Growthing, engine::ResourceKind::Template),
                      engine::Member("Ripe", &ItemOnGarden::Ripe, engine::ResourceKind::Template)};
  }
};
