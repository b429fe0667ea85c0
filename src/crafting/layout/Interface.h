#pragma once
// The window layout fixer: on screens at least twice as wide as high (and for a few elements on
// 4:3 screens) it moves and resizes named elements of an item window so the window fits. Each
// window calls its operation when its object becomes active; elements are matched by exact name,
// depth first, inactive ones included, and every change is added to the current value, so a
// second call changes them again. Stateless.
#include <cstdint>
#include <string_view>

#include "crafting/layout/Ratio.h"
#include "engine/Component.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Tessaro::Inventory {

class Interface : public engine::Component {
 public:
  // The horizontal shift of the wide layout.
  static constexpr float offset_x = 32;

  // The object a window part lays out: the framework window on it or above it, else its own.
  static engine::GameObject* WindowOf(engine::Component& part);

  static int32_t GetRatio();
  // n / v of the reduction: the width-to-height ratio.
  static float GetRatio2();

  static void Inventory(engine::GameObject* window);
  static void Character(engine::GameObject* window);
  static void StatCategory(engine::GameObject* container, std::string_view categoryName);
  static void StatRow(engine::GameObject* row, std::string_view statName);
  static void Box(engine::GameObject* window);
  static void CraftingResult(engine::GameObject* slot);
  static void Trader(engine::GameObject* window);
  static void CardAccess(engine::GameObject* window);
  static void Mechanism(engine::GameObject* window);
  static void Transport(engine::GameObject* window);
  static void Radio(engine::GameObject* window);
  static void Raider(engine::GameObject* window);
  static void ReputationShop(engine::GameObject* window);
  static void CraftingLayout(engine::GameObject* window);
  static void CraftingStandart(engine::GameObject* window);
};

}  // namespace Tessaro::Inventory
