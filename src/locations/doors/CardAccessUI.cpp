/*
 * Checks the card laid in the window's slot against the one a door asked for, and moves items
 * between this slot and other collections. SetAccessCardID stores the wanted id and the door,
 * CheckCard compares and opens, and HideAffterSec closes the window after a delay. Hiding triggers
 * ReturnCard, so a card that was used must have left the slot by then. The slot is the source of
 * truth: ShowSlot derives currentItem and the picture from it after changes. SwapOrMerge first
 * tries to merge or place a stack and falls back to swapping two single items.
 */
#include "locations/doors/CardAccessUI.h"

#include <algorithm>

#include "building/mechanism/MechanismUI.h"
#include "crafting/layout/Interface.h"
#include "crafting/slots/SlotWindows.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hud/Status.h"
#include "inventory/currency/CollectionCurrencies.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/CardAccessObject.h"
#include "platform/Services.h"
#include "quests/TraderUIC.h"

namespace Velkin::Pallimor {

namespace {

struct CardShared {
  std::array<engine::SpritePtr, 4> previews;
};

// The sprites are shared by the windows through the services' state, or through a local static
// when no services are installed.
CardShared& CardAccessShared() {
  if (platform::Installed()) return platform::Current().State<CardShared>();
  static CardShared without_services;
  return without_services;
}

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject().SetActive(shown);
}

// The asked amount of the row a window's required items hold for a cell, or 0 when none.
uint32_t AskedFor(const Tessaro::Inventory::AskedCells& asked, uint32_t cell) {
  auto row = asked.find(cell);
  if (row == asked.end() || row->second.amount <= 0) return 0;
  // Capped before the narrowing cast, which would otherwise wrap a larger amount around to a small
  // one.
  return static_cast<uint32_t>(std::min<int64_t>(row->second.amount, UINT32_MAX));
}

}  // namespace

void CardAccessUI::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Field("Item_icon", &CardAccessUI::Item_icon);
  t.Field("OpenButton", &CardAccessUI::OpenButton);
  t.Field("GreenButton", &CardAccessUI::GreenButton);
  t.Field("Preview", &CardAccessUI::Preview);
  t.Field("removeEmptySlots", &CardAccessUI::removeEmptySlots);
  t.Field("isLoot", &CardAccessUI::isLoot);
  t.Method("openButtonClick", &CardAccessUI::openButtonClick);
  t.Method("CheckCard", &CardAccessUI::CheckCard);
  t.Method("OnCloseWindow", &CardAccessUI::OnCloseWindow);
}

std::array<engine::SpritePtr, 4>& CardAccessUI::locationsPreview() { return CardAccessShared().previews; }

General::UI::UIWindow* CardAccessUI::window() {
  // Looked up on first use and kept; while nothing is found, the next call searches again.
  if (!_window) _window = gameObject().GetComponent<General::UI::UIWindow>();
  return _window.Get();
}

void CardAccessUI::window(General::UI::UIWindow* value) { _window = value; }

void CardAccessUI::OnBegin() {
  ItemCollectionBase::OnBegin();
  currentItem = nullptr;
  if (General::UI::UIWindow* own = window()) {
    shown_ = own->OnShow.Connect(*this, [this] { WindowOnOnShow(); });
    // The slot is not saved: whatever hides the window, a card left in it goes back.
    hidden_ = own->OnHide.Connect(*this, [this] { ReturnCard(); });
  }
  if (engine::Button* open = OpenButton.Get())
    opened_ = open->onClick.AddListener(*this, [this] { openButtonClick(); });
  // Moves that set the slot directly (a tap, a drag, a use back into the inventory) still show.
  added_ = OnAddedItem.Connect(*this, [this](const Items&, uint32_t, bool) { ShowSlot(); });
  removed_ =
      OnRemovedItem.Connect(*this, [this](const ItemPtr&, uint32_t, uint32_t, uint32_t) { ShowSlot(); });

  auto& previews = locationsPreview();
  // The first sprite stands for the whole set: once it is loaded, no later window loads the four
  // again. Without Resources they stay null and a later window retries.
  if (!previews[0]) {
    if (engine::Resources* resources = engine::Resources::Current()) {
      for (size_t i = 0; i < kPreviews.size(); ++i)
        previews[i] = resources->LoadSprite(kPreviews[i].resource);
    }
  }
  currentLocation = engine().Scenes().ActiveScene().name;
  if (engine::Image* preview = Preview.Get()) {
    for (size_t i = 0; i < kPreviews.size(); ++i) {
      // A scene that is not in the table leaves the picture's sprite as it was.
      if (kPreviews[i].scene == currentLocation) preview->sprite = previews[i];
    }
  }
}

void CardAccessUI::OnActivate() {
  Tessaro::Inventory::Interface::CardAccess(Tessaro::Inventory::Interface::WindowOf(*this));
  Show(OpenButton.Get(), true);
}

void CardAccessUI::WindowOnOnShow() {
  if (collectionSize() > 0) (*this)[0]->Select();
}

void CardAccessUI::SetAccessCardID(const InventoryItemBase* card, CardAccessObject* door) {
  // The id is copied and the card itself is not kept, so the caller's item need not outlive this
  // call.
  correctID = card != nullptr ? card->ID() : 0;
  if (engine::GameObject* picture = Item_icon.Get()) {
    icon = picture->GetComponent<engine::Image>();
    // With no card given, the image keeps its previous sprite.
    if (engine::Image* image = icon.Get(); image != nullptr && card != nullptr) image->sprite = card->icon();
    picture->SetActive(true);
  }
  interactedDoor = door;
}

void CardAccessUI::ShowSlot() {
  // Reads the slot rather than trusting the caller, so it is right after adding, removing or
  // merging alike.
  currentItem = collectionSize() > 0 ? (*this)[0]->item() : nullptr;
  if (engine::GameObject* picture = Item_icon.Get()) picture->SetActive(currentItem == nullptr);
}

bool CardAccessUI::SetItem(uint32_t slot, ItemPtr item) {
  if (auto* money = dynamic_cast<CurrencyInventoryItem*>(item.get())) {
    // Money goes to the currency list and the call reports success, although the slot and
    // currentItem stay unchanged.
    if (money->_currency) CollectionCurrencies::AddCurrency(*this, money->_currency->ID, money->_amount);
    return true;
  }
  // The pointer is copied and tested for null here because the std::move below leaves item empty.
  currentItem = item;
  if (engine::GameObject* picture = Item_icon.Get()) picture->SetActive(item == nullptr);
  return ItemCollectionBase::SetItem(slot, std::move(item));
}

void CardAccessUI::SetItems(const Items& toSet, bool setParent, bool repaint) {
  const bool accepted = canPutItemsInCollection;
  // Opened for the duration of the fill, then put back, so a window closed to the player's items
  // can still be filled from code.
  canPutItemsInCollection = true;
  if (removeEmptySlots) Resize(static_cast<uint32_t>(toSet.size()), false);
  ItemCollectionBase::SetItems(toSet, setParent, repaint);
  canPutItemsInCollection = accepted;
}

std::vector<ItemUsability> CardAccessUI::GetExtraItemUsabilities(InventoryItemBase& item) {
  std::vector<ItemUsability> uses = item.GetUsabilities();
  // Held weakly, so a menu entry that lingers does not keep the item alive; if the item is gone by
  // the time "Box" is chosen, nothing happens.
  std::weak_ptr<InventoryItemBase> held = item.shared_from_this();
  uses.push_back({"Box", [held] {
                    if (ItemPtr back = held.lock()) InventoryManager::AddItemAndRemove(back);
                  }});
  return uses;
}

void CardAccessUI::CheckCard() {
  const ItemPtr card = collectionSize() > 0 ? (*this)[0]->item() : nullptr;
  // An empty slot or another id ends here, before the door, buttons or slot are touched.
  if (!card || card->ID() != correctID) return;
  if (CardAccessObject* door = interactedDoor.Get()) door->OpenDoor();
  if (icon && Item_icon) Item_icon->SetActive(true);
  Show(OpenButton.Get(), false);
  Show(GreenButton.Get(), true);
  StartRoutine(HideAffterSec());
  // Used up: the card does not go back to the inventory.
  EmptySlot(0);
  // The slot has to be empty before the delayed hide, because ReturnCard would otherwise give the
  // used card back to the inventory.
  RepaintSlot(0);
  currentItem = nullptr;
}

engine::Routine CardAccessUI::HideAffterSec() {
  co_await engine::WaitSeconds{kHideDelay};
  // Hiding comes first, then the buttons are reset, ready for the next time the window opens.
  if (General::UI::UIWindow* own = window()) own->Hide();
  Show(OpenButton.Get(), true);
  Show(GreenButton.Get(), false);
}

void CardAccessUI::OnCloseWindow() {
  const ItemPtr card = collectionSize() > 0 ? (*this)[0]->item() : nullptr;
  // The slot is emptied only after the inventory has accepted the card, so a refusal leaves it
  // where it was.
  if (card && InventoryManager::CanAddItem(*card) && InventoryManager::AddItem(card, nullptr, true)) {
    EmptySlot(0);
    RepaintSlot(0);
    ShowSlot();
  }
  // Reached whether or not a card went back; a missing or empty translation shows no message.
  const std::string message = TranslateTerm(kNoCardTerm).value_or("");
  if (message.empty()) return;
  if (Status* hud = Status::Instance()) hud->AddQuestMessage(message);
}

void CardAccessUI::ReturnCard() {
  // Currencies are returned first, since an empty card slot ends the method early.
  ReturnCurrencies();
  const ItemPtr card = collectionSize() > 0 ? (*this)[0]->item() : nullptr;
  if (!card) return;
  if (InventoryManager::CanAddItem(*card) && InventoryManager::AddItem(card, nullptr, true)) {
    EmptySlot(0);
    RepaintSlot(0);
    ShowSlot();
    return;
  }
  General::VelkinLogger::LogWarning("The card window keeps " + card->name() +
                                    ": the inventory has no room for it");
}

void CardAccessUI::ReturnCurrencies() {
  if (!currenciesGroup) return;
  for (const auto& decorator : currenciesGroup->decorators) {
    if (!decorator || !decorator->currency || decorator->amount() <= 0) continue;
    if (InventoryManager::AddCurrency(*decorator->currency, decorator->amount())) {
      // Cleared only once the inventory has taken the amount; otherwise it stays in the window and
      // the refusal is logged.
      decorator->amount(0);
    } else {
      General::VelkinLogger::LogWarning("The card window keeps currency the inventory cannot take");
    }
  }
}

bool CardAccessUI::SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint) {
  if (target == nullptr || (target == this && fromSlot == toSlot) || !target->canPutItemsInCollection)
    return false;
  // Merging covers an empty target slot and a matching stack with room; what it cannot handle,
  // such as two different single cards, goes on to the swap.
  if (CanMergeAddTradeSlots(fromSlot, target, toSlot))
    return MergeAddTradeSlots(fromSlot, target, toSlot, repaint);
  return SwapCardSlots(fromSlot, target, toSlot);
}

bool CardAccessUI::CanMergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target,
                                         uint32_t toSlot) const {
  if (target == nullptr || fromSlot >= collectionSize() || toSlot >= target->collectionSize()) return false;
  const ItemPtr& source = (*this)[fromSlot]->item();
  if (!canStackItemsInCollection || !source || !target->canPutItemsInCollection || useReferences() ||
      target->useReferences())
    return false;
  const ItemPtr& there = (*target)[toSlot]->item();
  // An empty slot qualifies, as does the same item with room left: 3 of 5 passes, 5 of 5 does not.
  return !there || (there->ID() == source->ID() && there->currentStackSize() < there->maxStackSize());
}

// The trader's request for this cell comes first, then the mechanism's. If neither asks for
// anything, a visible card window allows a full stack and a hidden one allows nothing.
uint32_t CardAccessUI::AskedAmount(const InventoryItemBase& item, ItemCollectionBase*, uint32_t toSlot) {
  if (auto* trader = Tessaro::Inventory::SlotWindows::Trader()) {
    if (uint32_t asked = AskedFor(trader->currentBlueprintItems, toSlot)) return asked;
  }
  if (auto* mechanism = Tessaro::Inventory::SlotWindows::Mechanism()) {
    if (uint32_t asked = AskedFor(mechanism->currentBlueprintItems, toSlot)) return asked;
  }
  General::UI::UIWindow* own = window();
  return own != nullptr && own->isVisible() ? item.maxStackSize() : 0;
}

bool CardAccessUI::MergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                      bool repaint) {
  if (!CanMergeAddTradeSlots(fromSlot, target, toSlot)) return false;
  // Copies, not references: EmptySlot may clear the slot while the source is still needed for the
  // notifications and the log.
  const ItemPtr source = (*this)[fromSlot]->item();
  const ItemPtr there = (*target)[toSlot]->item();
  if (there) {
    // Cannot go below zero, because the check above required a stack that is not full. With a
    // maximum of 10, 7 there and 5 here, the room is 3: the target becomes 10 and 2 stay behind.
    const uint32_t room = there->maxStackSize() - there->currentStackSize();
    const uint32_t moved = std::min(room, source->currentStackSize());
    there->currentStackSize(there->currentStackSize() + moved);
    if (moved < source->currentStackSize()) {
      source->currentStackSize(source->currentStackSize() - moved);
    } else {
      EmptySlot(fromSlot);
    }
    // A merge within this collection changes no totals, so nobody is notified.
    if (target != this) {
      target->NotifyItemAdded(there, moved, true);
      NotifyItemRemoved(source, source->ID(), fromSlot, moved);
      General::VelkinLogger::LogVerbose("Merged " + std::to_string(moved) + " of " + source->name() +
                                        " into " + target->collectionName);
    }
  } else {
    const uint32_t amount = AskedAmount(*source, target, toSlot);
    if (amount == 0) return false;
    // The whole stack fits the request, so it moves as it is, by a swap with the empty slot.
    if (source->currentStackSize() <= amount) return SwapSlots(fromSlot, target, toSlot, repaint, true);
    // A larger stack is split: with 8 here and 3 asked for, a clone of 3 goes over and 5 remain.
    // The source shrinks only after the target has accepted the clone, so a refusal loses nothing.
    ItemPtr part = source->Clone();
    part->currentStackSize(amount);
    if (!target->SetItem(toSlot, part, repaint)) return false;
    source->currentStackSize(source->currentStackSize() - amount);
    if (target != this) {
      target->NotifyItemAdded(part, amount, true);
      NotifyItemRemoved(source, source->ID(), fromSlot, amount);
    }
  }
  if (repaint) {
    RepaintSlot(fromSlot);
    target->RepaintSlot(toSlot);
  }
  ShowSlot();
  return true;
}

bool CardAccessUI::SwapCardSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot) {
  if (target == nullptr || fromSlot >= collectionSize() || toSlot >= target->collectionSize()) return false;
  const ItemPtr& source = (*this)[fromSlot]->item();
  const ItemPtr& there = (*target)[toSlot]->item();
  // Both slots must hold exactly one item, so a stack is not swapped whole past the amount limits
  // applied above.
  if (!canStackItemsInCollection || !source || !there || !target->canPutItemsInCollection ||
      useReferences() || target->useReferences() || source->currentStackSize() != 1 ||
      there->currentStackSize() != 1)
    return false;
  return SwapSlots(fromSlot, target, toSlot, true, true);
}

}  // namespace Velkin::Pallimor

// Registered under this dotted string rather than the C++ name, so the two can differ.
ENGINE_REGISTER_AS(Velkin::Pallimor::CardAccessUI, "Velkin.Pallimor.CardAccessUI");
