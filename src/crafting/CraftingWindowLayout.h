#pragma once
// The one shared window of the crafting stations: the grid window with the game's additions. It
// remembers which station it shows (the stations compare the name with their own), offers the
// countdown, the speed-up button and its price to the stations, shows only as many grid slots
// as the category's largest recipe needs, labels empty slots ("Fuel", "Material", "Result"),
// and raises "SetBlueprint" whenever its grids change.
#include <cstdint>
#include <memory>
#include <string>

#include "crafting/bases/CraftingWindowLayoutUI.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Tessaro::Inventory {

class ItemCollectionSlot;

class CraftingWindowLayout : public Velkin::Pallimor::CraftingWindowLayoutUI {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  // The layout fixer corrects the window each time it becomes active.
  void OnActivate() override;
  // Also titles the window, sizes the station's grid, shows the first maxCells slots with their
  // labels and raises "SetBlueprint".
  void SetCraftingCategory(std::shared_ptr<Velkin::Pallimor::CraftingCategory> category) override;
  // An empty slot's label: "Fuel" for slot 1 (not in categories 11 and 15), else "Material".
  void SetDescriptionSlot(ItemCollectionSlot* slot);
  // Empty reward slots read "Result" until a blueprint's preview shows.
  void SetDescriptionSlotResult();
  engine::Routine SetDescriptionSlotResult2();
  // The largest number of input cells of any enabled layout of the category's blueprints.
  static uint32_t MaxCells(const Velkin::Pallimor::CraftingCategory& category);

  engine::Ref<engine::Text> categoryTitle;
  engine::Ref<engine::GameObject> arrow2;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Button> speedUpButton;
  engine::Ref<engine::Text> costSpeedUp;
  // The station the window shows; kept after the window closes, until another is opened.
  std::string uniqueName;

 private:
  static ItemCollectionSlot* SlotView(Velkin::Pallimor::ItemCollectionBase* grid, uint32_t slot);
  // Items in slots the player cannot reach (an older save, a changed recipe) go to a reachable one.
  void BringIntoReach(uint32_t visible);
  void OnMainChanged();

  std::vector<engine::ScopedConnection> heard_;
};

}  // namespace Tessaro::Inventory
