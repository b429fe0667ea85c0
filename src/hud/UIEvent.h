#pragma once
// The names of the window messages on the typed messenger; each is its own name. A listener
// and a broadcaster of one name always use the same arguments.
#include <string_view>

struct UIEvent {
  static constexpr std::string_view OPEN_WINDOW = "OPEN_WINDOW";
  static constexpr std::string_view CLOSE_WINDOW = "CLOSE_WINDOW";
  static constexpr std::string_view OPEN_BUILDING_WND = "OPEN_BUILDING_WND";
  static constexpr std::string_view CLOSE_BUILDING_WND = "CLOSE_BUILDING_WND";
  static constexpr std::string_view OPEN_CONFIRM_BUILDING_WND = "OPEN_CONFIRM_BUILDING_WND";
  static constexpr std::string_view CLOSE_CONFIRM_BUILDING_WND = "CLOSE_CONFIRM_BUILDING_WND";
  static constexpr std::string_view OPEN_MANAGE_BUILDING_WND = "OPEN_MANAGE_BUILDING_WND";
  static constexpr std::string_view CLOSE_MANAGE_BUILDING_WND = "CLOSE_MANAGE_BUILDING_WND";
  static constexpr std::string_view OPEN_MANAGE_FURNITURE_WND = "OPEN_MANAGE_FURNITURE_WND";
  static constexpr std::string_view CLOSE_MANAGE_FURNITURE_WND = "CLOSE_MANAGE_FURNITURE_WND";
  static constexpr std::string_view UNCHECK_ALL_INVENTORY_ITEM_TOGGLE = "UNCHECK_ALL_INVENTORY_ITEM_TOGGLE";
  static constexpr std::string_view UPDATE_BUILDING_HINT = "UPDATE_BUILDING_HINT";
  static constexpr std::string_view SHOW_UI = "SHOW_UI";
  static constexpr std::string_view HIDE_UI = "HIDE_UI";
};
