#pragma once
// The names of the building mode's messages on the typed messenger; each is its own name.
#include <string_view>

struct BuildingEvent {
  // With the blueprint whose cost was taken.
  static constexpr std::string_view UPDATE_REQUIRED_INVENTORY_ITEM = "UPDATE_REQUIRED_INVENTORY_ITEM";
  static constexpr std::string_view UPDATE_FURNITURE_ITEMS = "UPDATE_FURNITURE_ITEMS";
  // The construction window refills for the selected item.
  static constexpr std::string_view UPDATE_BUILDING_IMPROVE_INF = "UPDATE_BUILDING_IMPROVE_INF";
};
