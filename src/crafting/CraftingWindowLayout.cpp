/*
 * Keeps the shared station window in step with the grids it shows. Choosing a category resizes the
 * station's input grid, moves items out of cells that will be hidden, repaints the layout and then
 * shows and labels the slots. After that, the grids' own events drive the window: changes in the
 * main grid refresh labels and layout, and "SetBlueprint" tells the stations to match their
 * blueprint again. Result labels also depend on the blueprint preview, so after a change in the
 * main grid they are refreshed with a short delay.
 */
#include "crafting/CraftingWindowLayout.h"

#include <algorithm>

#include "crafting/layout/Interface.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/Translate.h"
#include "platform/Services.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::CraftingCategory;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::TranslateOr;

namespace {

void RaiseSetBlueprint() { platform::Current().Events().TriggerEvent("SetBlueprint"); }

void Alpha(engine::Graphic* graphic, float alpha) {
  if (graphic != nullptr) graphic->color.a = alpha;
}

}  // namespace

void CraftingWindowLayout::Describe(engine::TypeDescription& t) {
  CraftingWindowLayoutUI::Describe(t);
  t.Field("categoryTitle", &CraftingWindowLayout::categoryTitle);
  t.Field("arrow2", &CraftingWindowLayout::arrow2);
  t.Field("timer", &CraftingWindowLayout::timer);
  t.Field("speedUpButton", &CraftingWindowLayout::speedUpButton);
  t.Field("costSpeedUp", &CraftingWindowLayout::costSpeedUp);
}

// Null when the slot is past the grid's end, is not a collection slot or has no view of the
// expected type, so callers test the result before using it.
ItemCollectionSlot* CraftingWindowLayout::SlotView(ItemCollectionBase* grid, uint32_t slot) {
  if (grid == nullptr || slot >= grid->collectionSize()) return nullptr;
  auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*grid)[slot]);
  return shown != nullptr ? dynamic_cast<ItemCollectionSlot*>(shown->view()) : nullptr;
}

void CraftingWindowLayout::OnMainChanged() {
  // Swaps, adds and removals change slots without a set event: their labels follow here.
  if (ItemCollectionBase* main = mainItemsCollection.Get()) {
    for (uint32_t s = 0; s < main->collectionSize(); ++s) SetDescriptionSlot(SlotView(main, s));
  }
  // The repaint comes before the event, so listeners that read the window find the layout for the
  // new contents.
  RepaintLayout(currentCategory);
  RaiseSetBlueprint();
  StartRoutine(SetDescriptionSlotResult2());
}

void CraftingWindowLayout::OnBegin() {
  CraftingWindowLayoutUI::OnBegin();
  // The old connections go first: a second begin would otherwise leave two handlers for one
  // change.
  heard_.clear();
  if (ItemCollectionBase* main = mainItemsCollection.Get()) {
    heard_.emplace_back(main->OnAddedItem.Connect(
        *this, [this](const ItemCollectionBase::Items&, uint32_t, bool) { OnMainChanged(); }));
    heard_.emplace_back(main->OnSwappedItems.Connect(
        *this, [this](ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t) { OnMainChanged(); }));
    heard_.emplace_back(main->OnRemovedItem.Connect(
        *this,
        [this](const ItemCollectionBase::ItemPtr&, uint32_t, uint32_t, uint32_t) { OnMainChanged(); }));
    heard_.emplace_back(
        main->OnSetItem.Connect(*this, [this, main](uint32_t slot, const ItemCollectionBase::ItemPtr&) {
          // A plain set relabels this one slot and raises no "SetBlueprint" here. Code that fills
          // the grid with SetItem, as BringIntoReach does, relies on its caller to raise it.
          SetDescriptionSlot(SlotView(main, slot));
          StartRoutine(SetDescriptionSlotResult2());
        }));
  }
  if (ItemCollectionBase* rewards = storeRewardUIItemsInCollection.Get()) {
    heard_.emplace_back(
        rewards->OnSetItem.Connect(*this, [this](uint32_t, const ItemCollectionBase::ItemPtr&) {
          RaiseSetBlueprint();
          SetDescriptionSlotResult();
        }));
  }
}

void CraftingWindowLayout::OnActivate() { Interface::CraftingLayout(&gameObject()); }

void CraftingWindowLayout::SetDescriptionSlot(ItemCollectionSlot* slot) {
  // Without a category the id is -1, which counts as an ordinary category: slot 1 reads "Fuel" and
  // the arrow shows.
  const int32_t id = currentCategory ? currentCategory->ID : -1;
  if (slot != nullptr) {
    if (engine::Text* description = slot->description.Get()) {
      if (slot->item()) {
        description->text.clear();
      } else if (slot->index() == 1 && id != 11 && id != 15) {
        description->text = TranslateOr("Crafting_Popup/Fuel_Label", "Fuel");
      } else {
        description->text = TranslateOr("Crafting_Popup/Material_Label", "Material");
      }
    }
  }
  // This runs for a null slot too, since the arrow depends on the category alone.
  if (engine::GameObject* arrow = arrow2.Get()) arrow->SetActive(id != 11);
}

void CraftingWindowLayout::SetDescriptionSlotResult() {
  ItemCollectionBase* rewards = storeRewardUIItemsInCollection.Get();
  if (rewards == nullptr) return;
  engine::GameObject* preview = blueprintItemResultContainer.Get();
  // The preview is detected by its container having children, so this answer is right only once
  // the preview has been built or removed.
  const bool previewShown = preview != nullptr && preview->ChildCount() > 0;
  for (uint32_t s = 0; s < rewards->collectionSize(); ++s) {
    ItemCollectionSlot* slot = SlotView(rewards, s);
    if (slot == nullptr) continue;
    const bool holds = slot->item() != nullptr;
    if (engine::Text* description = slot->description.Get()) {
      description->text =
          holds || previewShown ? std::string() : TranslateOr("Crafting_Popup/Result_Label", "Result");
    }
    // The toggle's graphic is dimmed to 0.3 over an empty result slot and is opaque over a filled
    // one.
    if (engine::Toggle* toggle = slot->toggle.Get()) Alpha(toggle->graphic.Get(), holds ? 1.0f : 0.3f);
  }
}

engine::Routine CraftingWindowLayout::SetDescriptionSlotResult2() {
  // The wait gives the preview time to change before its children are counted. Several changes in
  // a row start several routines, which is harmless as each one only recomputes the labels.
  co_await engine::WaitSeconds{0.3f};
  SetDescriptionSlotResult();
}

uint32_t CraftingWindowLayout::MaxCells(const CraftingCategory& category) {
  uint32_t most = 0;
  for (const auto& blueprint : category.blueprints) {
    if (!blueprint) continue;
    for (const auto& layout : blueprint->blueprintLayouts) {
      // Disabled layouts do not count: with enabled layouts of 2 and 3 cells and a disabled one of
      // 5, the answer is 3. With no enabled layout it is 0, and SetCraftingCategory then hides all
      // slots.
      if (layout.enabled) most = std::max(most, layout.InputCellCount());
    }
  }
  return most;
}

void CraftingWindowLayout::BringIntoReach(uint32_t visible) {
  ItemCollectionBase* input = removeItemsFromCollection();
  if (input == nullptr) return;
  bool moved = false;
  for (uint32_t s = visible; s < input->collectionSize(); ++s) {
    // This copy of the pointer keeps hold of the item while its cell is emptied and before its new
    // place is filled.
    ItemCollectionBase::ItemPtr held = (*input)[s]->item();
    if (!held) continue;
    uint32_t free = ItemCollectionBase::kNoSlot;
    // The lowest empty visible cell wins. With 2 visible cells and cell 0 taken, an item in cell 3
    // goes to cell 1.
    for (uint32_t v = 0; v < visible && v < input->collectionSize(); ++v) {
      if (!(*input)[v]->item()) {
        free = v;
        break;
      }
    }
    // The grid may be closed to new items at this moment, so the permission is lifted for the move
    // and put back as it was.
    const bool could = input->canPutItemsInCollection;
    input->canPutItemsInCollection = true;
    if (free != ItemCollectionBase::kNoSlot) {
      input->SetItem(s, nullptr, true);
      input->SetItem(free, held, true);
      moved = true;
    } else if (Velkin::Pallimor::InventoryManager::CanAddItem(*held)) {
      // With no visible cell empty, the item goes to the inventory if that has room. If not, it
      // stays where it is and is tried again when a category is next set.
      input->SetItem(s, nullptr, true);
      Velkin::Pallimor::InventoryManager::AddItem(held, nullptr, true);
      moved = true;
    }
    input->canPutItemsInCollection = could;
  }
  // The window shows the station's grid by reference: it follows the move.
  ItemCollectionBase* main = mainItemsCollection.Get();
  if (!moved || main == nullptr || main == input) return;
  const bool could = main->canPutItemsInCollection;
  main->canPutItemsInCollection = true;
  // Empty cells are copied as well, which clears the places the items left. The shorter grid sets
  // the limit.
  for (uint32_t s = 0; s < main->collectionSize() && s < input->collectionSize(); ++s) {
    main->SetItem(s, (*input)[s]->item(), true);
  }
  main->canPutItemsInCollection = could;
}

void CraftingWindowLayout::SetCraftingCategory(std::shared_ptr<CraftingCategory> category) {
  CraftingWindowLayoutUI::SetCraftingCategory(category);
  if (!category) return;
  if (engine::Text* title = categoryTitle.Get()) title->text = category->nameLocalize();
  ItemCollectionBase* main = mainItemsCollection.Get();
  const uint32_t n = category->cols * category->rows;
  if (main != nullptr && main->collectionSize() != n) {
    Velkin::General::VelkinLogger::LogWarning(
        "Updating blueprint but blueprint layout cols/rows don't match the collection");
  }
  const uint32_t maxCells = MaxCells(*category);
  if (ItemCollectionBase* input = removeItemsFromCollection();
      input != nullptr && input->collectionSize() != n) {
    // The resize precedes BringIntoReach, which walks the grid at its new size.
    ResizeKeepingItems(*input, n);
  }
  BringIntoReach(maxCells);
  RepaintLayout(category);
  RaiseSetBlueprint();
  if (main != nullptr) {
    for (uint32_t s = 0; s < main->collectionSize(); ++s) {
      ItemCollectionSlot* slot = SlotView(main, s);
      if (slot == nullptr) continue;
      // Slots from maxCells on are hidden, the same limit that BringIntoReach was given, so cells
      // it emptied are the ones that vanish.
      if (s >= maxCells) {
        slot->gameObject().SetActive(false);
        continue;
      }
      slot->gameObject().SetActive(true);
      if (engine::Toggle* toggle = slot->toggle.Get()) toggle->IsOn(false);
      SetDescriptionSlot(slot);
    }
  }
  if (ItemCollectionBase* rewards = storeRewardUIItemsInCollection.Get()) {
    for (uint32_t s = 0; s < rewards->collectionSize(); ++s) {
      ItemCollectionSlot* slot = SlotView(rewards, s);
      if (slot == nullptr) continue;
      Alpha(slot->gameObject().GetComponent<engine::Image>(), 0.6f);
      if (engine::Toggle* toggle = slot->toggle.Get()) toggle->IsOn(false);
    }
  }
  SetDescriptionSlotResult();
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::CraftingWindowLayout, "Tessaro.Inventory.CraftingWindowLayout");
