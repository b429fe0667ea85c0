/*
 * Greets the player when a box window opens, hands its contents over and moves stacks between
 * slots. Creation ties Shown and the hiding of the arrows to the window's signals; TakeAll goes
 * through the currencies, then the slots, and may hide that same window, which leads back to the
 * hide handler. uniqueName, isLoot and isBuilding steer these steps, so the first and last must be
 * set before the window shows. The tutorial arrows depend on a stored hint value that TakeAll sets
 * to 1.
 */
#include "crafting/BoxUI.h"

#include <functional>

#include "analytics/DevToDevVorlane.h"
#include "crafting/layout/Interface.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/GameObject.h"
#include "hud/Status.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace Velkin::Pallimor {

namespace {

// Every object named `name` below `root`, hidden ones included.
void ForEachNamed(engine::GameObject& root, std::string_view name,
                  const std::function<void(engine::GameObject&)>& act) {
  // Goes on below a match too, so nested objects of the same name are also acted on, parent before
  // child.
  for (engine::GameObject* child : root.Children()) {
    if (child == nullptr) continue;
    if (child->Name() == name) act(*child);
    ForEachNamed(*child, name, act);
  }
}

}  // namespace

void BoxUI::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Field("removeEmptySlots", &BoxUI::removeEmptySlots);
  t.Method("TakeAll", &BoxUI::TakeAll);
}

void BoxUI::OnCreate() {
  ItemCollectionBase::OnCreate();
  // From creation on, so the window's own first showing is heard too.
  General::UI::UIWindow* own = window();
  if (own == nullptr) return;
  shown_ = own->OnShow.Connect([this] { Shown(); });
  // Hiding leaves the stored hint alone, so the arrows return at the next showing until TakeAll
  // has been used on the boot.
  hidden_ = own->OnHide.Connect([this] { ShowTakeAllArrows(false); });
}

void BoxUI::AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount) {
  if (!currency) return;
  CurrencyDecorator* decorator = currenciesGroup->GetCurrency(*currency);
  if (decorator == nullptr) {
    currenciesGroup->AddCurrency(std::make_unique<CurrencyDecorator>(currency));
    // The new decorator was handed over to the group, so it is looked up again to get a pointer to
    // the one the group holds.
    decorator = currenciesGroup->GetCurrency(*currency);
  }
  if (decorator != nullptr) decorator->amount(decorator->amount() + amount);
}

void BoxUI::OnActivate() {
  Tessaro::Inventory::Interface::Box(Tessaro::Inventory::Interface::WindowOf(*this));
}

General::UI::UIWindow* BoxUI::window() const {
  return gameObject().GetComponentInParent<General::UI::UIWindow>();
}

void BoxUI::Shown() {
  if (collectionSize() > 0) {
    if (auto* first = ItemCollectionSlotUI::SlotObjectOf(this, 0)) first->Select();
  }
  if (!isBuilding) {
    bool found = false;
    // Only slots count here: a box with nothing but currency gets the "Hmm" message.
    for (uint32_t slot = 0; slot < collectionSize() && !found; ++slot) found = ItemAt(slot) != nullptr;
    const char* term = found ? "EventShowMessage/Message_Bingo" : "EventShowMessage/Message_Hmm";
    const std::string text = TranslateTerm(term).value_or("");
    Status* hud = Status::Instance();
    if (hud != nullptr && !text.empty()) hud->AddQuestMessage(text);
  }
  if (uniqueName == kCarBox && platform::Installed() && GP_PlayerPrefs::GetInt(kTakeAllHint) == 0)
    ShowTakeAllArrows(true);
}

void BoxUI::ShowTakeAllArrows(bool shown) {
  ForEachNamed(gameObject(), "ArrowTakeAll", [shown](engine::GameObject& arrow) { arrow.SetActive(shown); });
}

void BoxUI::TakeAll() {
  if (currenciesGroup) {
    for (const auto& decorator : currenciesGroup->decorators) {
      // Zeroed only once the inventory has accepted the amount, so a refused currency stays in the
      // box.
      if (decorator && InventoryManager::AddCurrency(*decorator, 1)) decorator->amount(0);
    }
  }
  DevToDevVorlane* analytics = DevToDevVorlane::Instance();
  for (uint32_t slot = 0; slot < collectionSize(); ++slot) {
    const ItemPtr item = ItemAt(slot);
    if (!item) continue;
    // Read before the move, because the removal notice and the analytics report the count as it
    // stood in the box.
    const auto stack = item->currentStackSize();
    bool taken = Tessaro::Inventory::ItemCollectionSlot::WearFromBox(item, true, false);
    if (!taken && InventoryManager::AddItem(item, nullptr, true)) {
      taken = true;
      // The slot is emptied only if it still holds this very item, so anything that changed it
      // during AddItem is not wiped.
      if (ItemAt(slot) == item) EmptySlot(slot);
      MarkDirty();
      NotifyItemRemoved(item, item->ID(), slot, stack);
      RepaintSlot(slot);
    }
    if (analytics != nullptr)
      analytics->TakeStock(item->name(), static_cast<int>(stack), taken ? "Ok" : "Inventory is full");
  }
  // The tutorial counts as done after one press, even if nothing fitted into the inventory.
  if (uniqueName == kCarBox && platform::Installed() && GP_PlayerPrefs::GetInt(kTakeAllHint) == 0) {
    GP_PlayerPrefs::SetInt(kTakeAllHint, 1);
    platform::Current().Events().TriggerEvent("TakeAllFromCarEvent");
    ShowTakeAllArrows(false);
  }
  if (isLoot && isEmpty()) {
    if (General::UI::UIWindow* own = window()) own->Hide();
  }
}

bool BoxUI::SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint) {
  if (target == nullptr || (target == this && fromSlot == toSlot) || !target->canPutItemsInCollection)
    return false;
  // Merges come before the swap, otherwise two stacks that could join would merely change places.
  // Mind the flags: MergeSlots takes repaint last, while MergeAdd and SwapSlots take it before
  // their final true.
  if (CanMergeSlots(fromSlot, target, toSlot)) return MergeSlots(fromSlot, target, toSlot, true, repaint);
  if (Tessaro::Inventory::ItemCollectionSlot::CanMergeAdd(this, fromSlot, target, toSlot))
    return Tessaro::Inventory::ItemCollectionSlot::MergeAdd(this, fromSlot, target, toSlot, repaint, true);
  return SwapSlots(fromSlot, target, toSlot, repaint, true);
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::BoxUI, "Velkin.Pallimor.BoxUI");
