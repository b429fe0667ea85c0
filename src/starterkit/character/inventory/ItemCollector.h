#pragma once
// One kit item record; an item is its index in the scene's ItemManager.
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"

enum class ItemType : int32_t { Weapon = 0, Edible = 1, Misc = 2 };

struct ItemCollector {
  std::string Icon;
  std::string Name = "Item Name";
  std::string Description = "Description";
  int32_t Price = 0;
  ::ItemType ItemType = ::ItemType::Weapon;
  std::string ItemPrefab;      // template path
  std::string ItemPrefabDrop;  // not read by the kit

  static constexpr auto Members() {
    return std::tuple{
        engine::Member("Icon", &ItemCollector::Icon),
        engine::Member("Name", &ItemCollector::Name),
        engine::Member("Description", &ItemCollector::Description),
        engine::Member("Price", &ItemCollector::Price),
        engine::Member("ItemType", &ItemCollector::ItemType),
        engine::Member("ItemPrefab", &ItemCollector::ItemPrefab, engine::ResourceKind::Template),
        engine::Member("ItemPrefabDrop", &ItemCollector::ItemPrefabDrop, engine::ResourceKind::Template)};
  }
};
