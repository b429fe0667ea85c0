#pragma once
// Item categories as the game's code names them. The database's category records are the
// authority for an item's category; items of the "Trash" prefix have no value here.
#include <cstdint>

enum class ItemNameCategory : int32_t {
  Weapons = 0,
  Food = 1,
  Clothes = 2,
  Money = 3,
  CookedFood = 4,
  CollectiveFood = 5,
  Heal = 6,
  Resources = 7,
  Furniture = 8,
  Building = 9,
  MinedResources = 10,
  Mechanism = 11,
  CardAccess = 12,
  VehiclesCompleted = 13,
  FurnitureCompleted = 14,
};
