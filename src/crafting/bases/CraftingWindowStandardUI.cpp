/*
 * Shows the blueprints of a category as a clickable list, the required items of the chosen one,
 * and a field for the amount to craft. SetCraftingCategory rebuilds the list from pooled rows; a
 * click on a row calls SetCraftingBlueprint, which rebuilds the required items and colours them by
 * what the player owns. Items added to or removed from the player's collections call it again, so
 * the colours follow the stock. The pools come from OnCreate, and a part whose template is unset
 * has no pool and is skipped.
 */
#include "crafting/bases/CraftingWindowStandardUI.h"

#include <algorithm>
#include <charconv>

#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"
#include "inventory/windows/UIWindowPage.h"
#include "platform/culture/IntegerText.h"

namespace Velkin::Pallimor {

void CraftingWindowStandardUI::Describe(engine::TypeDescription& t) {
  CraftingWindowBase::Describe(t);
  t.Field("currentCategoryTitle", &CraftingWindowStandardUI::currentCategoryTitle);
  t.Field("currentCategoryDescription", &CraftingWindowStandardUI::currentCategoryDescription);
  t.Field("blueprintsContainer", &CraftingWindowStandardUI::blueprintsContainer);
  t.Field("blueprintCategoryTemplate", &CraftingWindowStandardUI::blueprintCategoryTemplate);
  t.Field("blueprintButtonTemplate", &CraftingWindowStandardUI::blueprintButtonTemplate);
  t.Field("blueprintRequiredItemTemplate", &CraftingWindowStandardUI::blueprintRequiredItemTemplate);
  t.Field("blueprintRequiredItemsContainer", &CraftingWindowStandardUI::blueprintRequiredItemsContainer);
  t.Field("blueprintCraftAmountInput", &CraftingWindowStandardUI::blueprintCraftAmountInput);
  t.Field("noBlueprintSelectedPage", &CraftingWindowStandardUI::noBlueprintSelectedPage);
  t.Field("blueprintCraftPage", &CraftingWindowStandardUI::blueprintCraftPage);
  t.Field("itemsAvailableColor", &CraftingWindowStandardUI::itemsAvailableColor);
  t.Field("itemsNotAvailableColor", &CraftingWindowStandardUI::itemsNotAvailableColor);
  t.Method("ValidateCraftInputFieldAmount", &CraftingWindowStandardUI::ValidateCraftInputFieldAmount);
}

void CraftingWindowStandardUI::OnCreate() {
  if (blueprintCategoryTemplate) {
    categoryPool = std::make_unique<General::ComponentPool<UI::InventoryCraftingCategoryUI>>(
        blueprintCategoryTemplate.Get(), kCategoryPoolSize);
  }
  if (blueprintButtonTemplate) {
    blueprintPool = std::make_unique<General::ComponentPool<UI::InventoryCraftingBlueprintUI>>(
        blueprintButtonTemplate.Get(), kBlueprintPoolSize);
  }
  if (blueprintRequiredItemTemplate) {
    blueprintRequiredItemsPool = std::make_unique<General::ComponentPool<ItemCollectionSlotUI>>(
        blueprintRequiredItemTemplate.Get(), kRequiredItemsPoolSize);
  }
  // The base runs last, so that whatever it sets off already finds the pools.
  CraftingWindowBase::OnCreate();
}

void CraftingWindowStandardUI::InstanceOnPlayerChanged(General::Player* oldPlayer,
                                                       General::Player* newPlayer) {
  CraftingWindowBase::InstanceOnPlayerChanged(oldPlayer, newPlayer);
  // Drops the connections to the former collections; without this each player change would add
  // another set, and one item change would refresh several times.
  subscribedToCollectionCurrency_.clear();
  auto refresh = [this] {
    // Choosing the same blueprint again is what makes the required items be counted anew.
    if (currentBlueprint) SetCraftingBlueprint(currentBlueprint);
  };
  for (const auto& registered : InventoryManager::GetLootToCollections()) {
    if (registered.collection == nullptr) continue;
    subscribedToCollectionCurrency_.emplace_back(registered.collection->OnAddedItem.Connect(
        *this, [refresh](const ItemCollectionBase::Items&, uint32_t, bool) { refresh(); }));
    subscribedToCollectionCurrency_.emplace_back(registered.collection->OnRemovedItem.Connect(
        *this, [refresh](const ItemCollectionBase::ItemPtr&, uint32_t, uint32_t, uint32_t) { refresh(); }));
  }
}

CraftingWindowBase::Blueprints CraftingWindowStandardUI::GetBlueprints(
    const std::shared_ptr<CraftingCategory>& category) {
  Blueprints offered;
  for (const auto& blueprint : CraftingWindowBase::GetBlueprints(category)) {
    // Null entries are dropped here too, which lets SetCraftingCategory dereference each blueprint
    // unchecked.
    if (blueprint && blueprint->playerLearnedBlueprint) offered.push_back(blueprint);
  }
  return offered;
}

void CraftingWindowStandardUI::SetCraftingCategory(std::shared_ptr<CraftingCategory> category) {
  CraftingWindowBase::SetCraftingCategory(std::move(category));
  if (categoryPool) categoryPool->DestroyAll();
  if (blueprintPool) {
    // Must precede DestroyAll, since it walks the rows still in use. Rows are reused, and each use
    // adds a click listener.
    for (const auto& row : blueprintPool->ActiveObjects()) {
      if (row) row->ResetStateForPool();
    }
    blueprintPool->DestroyAll();
  }
  if (engine::InputField* field = blueprintCraftAmountInput.Get()) field->text("1");
  // With a null category the old rows are already gone and the amount is back at 1, but the title
  // and description are not touched here.
  if (!currentCategory) return;
  if (engine::Text* text = currentCategoryTitle.Get()) text->text = currentCategory->name;
  if (engine::Text* text = currentCategoryDescription.Get()) text->text = currentCategory->description;
  if (General::UI::UIWindowPage* page = noBlueprintSelectedPage.Get()) page->Show();
  engine::GameObject* parent = blueprintsContainer.Get();
  if (categoryPool) {
    if (UI::InventoryCraftingCategoryUI* row = categoryPool->Get(true)) {
      if (parent != nullptr) row->gameObject().SetParent(parent, false);
      row->Repaint(*currentCategory, nullptr);
      // Blueprint rows go under the category row's own container when it has one, else directly
      // under blueprintsContainer.
      if (row->container) parent = row->container.Get();
    }
  }
  if (!blueprintPool) return;
  for (const auto& blueprint : GetBlueprints(currentCategory)) {
    UI::InventoryCraftingBlueprintUI* row = blueprintPool->Get(true);
    if (row == nullptr) continue;
    if (parent != nullptr) row->gameObject().SetParent(parent, false);
    row->Repaint(*blueprint);
    if (engine::Button* button = row->button.Get()) {
      // The listener holds its own shared pointer, so the blueprint stays alive after the
      // temporary list from GetBlueprints is gone.
      button->onClick.AddListener(*this, [this, blueprint] {
        SetCraftingBlueprint(blueprint);
        if (General::UI::UIWindowPage* page = blueprintCraftPage.Get()) page->Show();
      });
    }
  }
}

void CraftingWindowStandardUI::SetCraftingBlueprint(std::shared_ptr<CraftingBlueprint> blueprint) {
  CraftingWindowBase::SetCraftingBlueprint(std::move(blueprint));
  General::UI::UIWindow* w = window();
  // A hidden window, or one without the pool, keeps its old item rows, although the base call has
  // already been made.
  if (w == nullptr || !w->isVisible() || !blueprintRequiredItemsPool) return;
  blueprintRequiredItemsPool->DestroyAll();
  if (!currentBlueprint) return;
  const bool bank = currentCategory && currentCategory->alsoScanBankForRequiredItems;
  for (const auto& row : currentBlueprint->requiredItems) {
    if (!row.item) continue;
    ItemCollectionSlotUI* slot = blueprintRequiredItemsPool->Get(true);
    if (slot == nullptr) continue;
    if (engine::GameObject* parent = blueprintRequiredItemsContainer.Get())
      slot->gameObject().SetParent(parent, false);
    if (engine::Image* icon = slot->icon.Get()) icon->sprite = row.item->icon();
    if (engine::Text* amount = slot->amountText.Get()) {
      amount->text = platform::culture::FormatInt(static_cast<int64_t>(row.amount));
      // Number and colour are for one craft, whatever the amount field says: a row asking 3 with 2
      // owned gets itemsNotAvailableColor, with 3 owned itemsAvailableColor.
      const bool enough = InventoryManager::GetItemCount(row.item->ID(), bank) >= row.amount;
      amount->color = enough ? itemsAvailableColor : itemsNotAvailableColor;
    }
  }
}

// A window without the field crafts one at a time. Otherwise the whole text must be a number: "12"
// gives 12, while "12a", "+5" and " 5" give 0. A minus sign parses, so "-3" comes back as -3.
int64_t CraftingWindowStandardUI::GetCraftInputFieldAmount() {
  engine::InputField* field = blueprintCraftAmountInput.Get();
  if (field == nullptr) return 1;
  const std::string& text = field->text();
  int64_t amount = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, amount);
  // An empty, non-numeric or out-of-range text crafts nothing.
  if (ec != std::errc() || ptr != end) return 0;
  return amount;
}

void CraftingWindowStandardUI::ValidateCraftInputFieldAmount() {
  engine::InputField* field = blueprintCraftAmountInput.Get();
  if (field == nullptr) return;
  // Writes a usable amount back into the field: 5000 becomes 999, and -3 or an unreadable text
  // becomes 1. A number too big for int64_t also ends as 1, since it reads as 0 and not as a large
  // value.
  field->text(platform::culture::FormatInt(std::clamp<int64_t>(GetCraftInputFieldAmount(), 1, 999)));
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::CraftingWindowStandardUI, "Velkin.Pallimor.CraftingWindowStandardUI");
