#pragma once
// The shared box window's content: the collection a world container pours its items into
// while it is open, the flags and name the container sets before showing it, and what the
// window does for the player: the first slot selected and a word on what was found when it
// shows, the take-all tutorial arrows of the vehicle's boot, take all, and swap or merge inside
// the window.
#include <memory>
#include <string>

#include "engine/Signal.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor {

struct CurrencyDefinition;

class BoxUI : public ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t);
  // Follows its window's showing and hiding.
  void OnCreate() override;
  // Re-lays the container window out for the screen shape.
  void OnActivate() override;

  // Adds `amount` of the currency to the window's currencies.
  void AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount);
  // The window on this object or above it.
  General::UI::UIWindow* window() const;

  // Currencies first, then each item: an equippable into a free matching equipment slot, else
  // into the inventory; what does not fit stays. A loot window left empty hides.
  void TakeAll();
  // Nothing onto itself or into a collection that takes nothing; else the full merge, the
  // partial merge or a swap.
  bool SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                   bool repaint = true) override;

  bool removeEmptySlots = false;
  bool isLoot = false;
  bool isBuilding = false;
  std::string uniqueName;

  // The vehicle's boot, where the take-all tutorial runs.
  static constexpr const char* kCarBox = "box_car";
  static constexpr const char* kTakeAllHint = "Inventory_HintBox_TakeAll";

 private:
  void Shown();
  void ShowTakeAllArrows(bool shown);
  engine::ScopedConnection shown_;
  engine::ScopedConnection hidden_;
};

}  // namespace Velkin::Pallimor
