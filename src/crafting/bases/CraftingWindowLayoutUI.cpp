/*
 * Turns the items lying in the main grid into the window's current blueprint. A set slot, a new
 * category or the window being shown leads to RepaintLayout, which asks
 * GetBlueprintFromCurrentLayout for a match and hands the result, null included, to
 * SetCraftingBlueprint. CanCraftBlueprint runs the same match again on the order's own grid. Each
 * layout tested overwrites currentBlueprintItemsDict, so its content belongs to the last one
 * tried.
 */
#include "crafting/bases/CraftingWindowLayoutUI.h"

#include "engine/TypeRegistry.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor {

void CraftingWindowLayoutUI::Describe(engine::TypeDescription& t) { CraftingWindowBase::Describe(t); }

void CraftingWindowLayoutUI::OnBegin() {
  CraftingWindowBase::OnBegin();
  if (ItemCollectionBase* grid = mainItemsCollection.Get()) {
    mainSet_ = grid->OnSetItem.Connect(
        *this, [this](uint32_t, const ItemCollectionBase::ItemPtr&) { RepaintLayout(currentCategory); });
  }
}

void CraftingWindowLayoutUI::OnWindowShown() {
  SetCraftingCategory(currentCategory);
  SetBlueprintResults(nullptr);
  ValidateReferences(currentCategory);
  // Repaints after the emptying, and also covers a null category, for which SetCraftingCategory
  // returns before its own repaint.
  RepaintLayout(currentCategory);
}

void CraftingWindowLayoutUI::ResizeKeepingItems(ItemCollectionBase& grid, uint32_t size) {
  const uint32_t before = grid.collectionSize();
  if (size >= before) {
    grid.Resize(size);
    return;
  }
  // Going from 9 slots to 4 walks slots 4 to 8 and looks for a free one among 0 to 3, afresh each
  // time because earlier moves fill slots.
  for (uint32_t slot = size; slot < before; ++slot) {
    ItemCollectionBase::ItemPtr held = grid[slot]->item();
    if (!held) continue;
    uint32_t free = ItemCollectionBase::kNoSlot;
    for (uint32_t kept = 0; kept < size; ++kept) {
      if (!grid[kept]->item()) {
        free = kept;
        break;
      }
    }
    // The flag is raised only for the move and put back on every path, so the grid keeps its own
    // setting.
    const bool could = grid.canPutItemsInCollection;
    grid.canPutItemsInCollection = true;
    if (free != ItemCollectionBase::kNoSlot) {
      grid.SetItem(slot, nullptr, true);
      grid.SetItem(free, held, true);
    } else if (InventoryManager::CanAddItem(*held)) {
      // CanAddItem is asked before the slot is cleared, so an item leaves the grid only when the
      // inventory can take it.
      grid.SetItem(slot, nullptr, true);
      InventoryManager::AddItem(held, nullptr, true);
    } else {
      // Items moved in earlier rounds stay where they went; only the resize is given up.
      grid.canPutItemsInCollection = could;
      General::VelkinLogger::LogWarning("Crafting grid " + grid.collectionName +
                                        " kept its size: no room for its items");
      return;
    }
    grid.canPutItemsInCollection = could;
  }
  grid.Resize(size);
}

void CraftingWindowLayoutUI::SetCraftingCategory(std::shared_ptr<CraftingCategory> category) {
  // Set before the resize, because moving items in the main grid fires the handler from OnBegin,
  // which matches against currentCategory.
  currentCategory = std::move(category);
  if (!currentCategory) return;
  const uint32_t n = currentCategory->rows * currentCategory->cols;
  if (ItemCollectionBase* grid = removeItemsFromCollection()) {
    if (grid->collectionSize() < n) {
      General::VelkinLogger::Log("Increasing crafting layout UI slot count");
      grid->Resize(n);
    } else if (grid->collectionSize() > n) {
      General::VelkinLogger::Log("Decreasing crafting layout UI slot count");
      ResizeKeepingItems(*grid, n);
    }
  }
  RepaintLayout(currentCategory);
}

bool CraftingWindowLayoutUI::CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) {
  if (!CraftingWindowBase::CanCraftBlueprint(player, craftInfo)) return false;
  // The order carries its own grid and category, which may differ from what the window shows now.
  ItemCollectionBase* grid = craftInfo.removeItemsFromCollection ? craftInfo.removeItemsFromCollection.Get()
                                                                 : mainItemsCollection.Get();
  return GetBlueprintFromCurrentLayout(grid, craftInfo.category) != nullptr;
}

void CraftingWindowLayoutUI::ValidateReferences(const std::shared_ptr<CraftingCategory>& category) {
  ItemCollectionBase* grid = mainItemsCollection.Get();
  if (grid == nullptr || !grid->useReferences()) return;
  const bool bank = category && category->alsoScanBankForRequiredItems;
  for (uint32_t slot = 0; slot < grid->collectionSize(); ++slot) {
    const auto& held = (*grid)[slot]->item();
    if (!held || InventoryManager::GetItemCount(held->ID(), bank) > 0) continue;
    grid->SetItem(slot, nullptr, true);
  }
}

std::shared_ptr<CraftingBlueprint> CraftingWindowLayoutUI::GetBlueprintFromCurrentLayout(
    ItemCollectionBase* collection, const std::shared_ptr<CraftingCategory>& category) {
  if (collection == nullptr || !category) return nullptr;
  const uint32_t size = collection->collectionSize();
  // A mismatch only warns: cells beyond the grid's end count as empty below, so a layout with an
  // input there fails.
  if (size != category->cols * category->rows) {
    General::VelkinLogger::LogWarning(
        "Updating blueprint but blueprint layout cols/rows don't match the collection");
  }
  uint32_t filled = 0;
  for (uint32_t slot = 0; slot < size; ++slot) filled += (*collection)[slot]->item() ? 1 : 0;
  const bool bank = category->alsoScanBankForRequiredItems;
  for (const auto& blueprint : GetBlueprints(category)) {
    if (!blueprint) continue;
    for (const auto& layout : blueprint->blueprintLayouts) {
      if (!layout.enabled) continue;
      currentBlueprintItemsDict.clear();
      std::map<uint32_t, uint64_t> present;
      uint32_t matched = 0;
      uint32_t cellsWithItem = 0;
      bool failed = false;
      layout.ForEachCell([&](uint32_t s, const CraftingBlueprintLayout::Cell& cell) {
        if (failed || !cell.IsInput()) return;
        const uint32_t id = cell.item->ID();
        // Amounts add up per item: two cells asking 2 each of one item need 4 in all, and stacks
        // of 3 and 1 satisfy them.
        currentBlueprintItemsDict[id] += static_cast<uint64_t>(cell.amount);
        ++cellsWithItem;
        const auto& held = s < size ? (*collection)[s]->item() : nullptr;
        if (!held || held->ID() != id) {
          failed = true;
          return;
        }
        ++matched;
        if (!present.contains(id)) {
          // A reference grid is checked against what the player owns, a plain grid against its own
          // content.
          present[id] = collection->useReferences() ? InventoryManager::GetItemCount(id, bank)
                                                    : collection->GetItemCount(id);
        }
      });
      // Rejects surplus items: with 3 filled slots and 2 matched cells the layout does not count
      // as formed.
      if (failed || matched != filled || matched != cellsWithItem) continue;
      bool enough = true;
      for (const auto& [id, needed] : currentBlueprintItemsDict) enough = enough && present[id] >= needed;
      if (enough) return blueprint;
    }
  }
  return nullptr;
}

void CraftingWindowLayoutUI::RepaintLayout(const std::shared_ptr<CraftingCategory>& category) {
  General::UI::UIWindow* w = window();
  // A hidden window keeps its current blueprint until OnWindowShown matches again.
  if (w == nullptr || !w->isVisible()) return;
  SetCraftingBlueprint(GetBlueprintFromCurrentLayout(mainItemsCollection.Get(), category));
  if (ItemCollectionBase* grid = mainItemsCollection.Get()) {
    for (uint32_t slot = 0; slot < grid->collectionSize(); ++slot) grid->RepaintSlot(slot);
  }
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::CraftingWindowLayoutUI, "Velkin.Pallimor.CraftingWindowLayoutUI");
