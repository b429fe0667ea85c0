#pragma once
// The grid window: its blueprint is the one whose layout the items in its grid form. A layout
// is matched by position (no rotation, mirroring or shifting), amounts are summed per item over
// the whole grid, any item in a slot no input cell names fails every layout, and the first
// blueprint of the category with an accepted layout wins.
#include <cstdint>
#include <map>
#include <memory>

#include "crafting/bases/CraftingWindowBase.h"

namespace Velkin::Pallimor {

class CraftingWindowLayoutUI : public CraftingWindowBase {
 public:
  static void Describe(engine::TypeDescription& t);

  // Every set of a main-grid slot repaints the layout.
  void OnBegin() override;
  void OnWindowShown() override;
  void OnCraftButtonClicked() override { CraftCurrentlySelectedBlueprint(1); }
  // Also brings the input grid to the category's rows x cols.
  void SetCraftingCategory(std::shared_ptr<CraftingCategory> category) override;
  // The base test, and the order's grid must match a blueprint (without a notice).
  bool CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) override;
  using CraftingWindowBase::CanCraftBlueprint;
  // With a grid of references: slots whose item the player no longer owns are emptied.
  virtual void ValidateReferences(const std::shared_ptr<CraftingCategory>& category);
  virtual std::shared_ptr<CraftingBlueprint> GetBlueprintFromCurrentLayout(
      ItemCollectionBase* collection, const std::shared_ptr<CraftingCategory>& category);
  // While the window shows: the matched blueprint becomes current; the main grid is repainted.
  virtual void RepaintLayout(const std::shared_ptr<CraftingCategory>& category);

  // Item id to the amount the layout under test asks for in all.
  std::map<uint32_t, uint64_t> currentBlueprintItemsDict;

 protected:
  // Resizes a grid to `size` slots. Items of slots cut off move to free kept slots, else to the
  // player's inventory; when neither takes them all, the grid keeps its size.
  static void ResizeKeepingItems(ItemCollectionBase& grid, uint32_t size);

 private:
  engine::ScopedConnection mainSet_;
};

}  // namespace Velkin::Pallimor
