/*
 * Fills a pooled blueprint row and turns pointer events into requests to the info box. Entering a
 * row records it as hovered, a press copies that record into the shared pressed row and may stamp
 * the time, and a polling routine on each active row watches for the press growing long. Taps and
 * long presses both end in CheckMobileInput, which asks the settings whether the input counts and
 * then looks the item up by ID. Release, exit and deactivation clear the shared records, which is
 * what ends a pending long press.
 */
#include "crafting/bases/InventoryCraftingBlueprintUI.h"

#include <cmath>

#include "crafting/infobox/InfoBox.h"
#include "crafting/slots/InventoryUIDragUtility.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/database/InventorySettings.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor::UI {

engine::Ref<InventoryCraftingBlueprintUI> InventoryCraftingBlueprintUI::currentlyHoveringSlot;
engine::Ref<InventoryCraftingBlueprintUI> InventoryCraftingBlueprintUI::pointerDownOnUIElement;
// Zero means no press has been timed, and CustomUpdate raises no long press while it holds.
float InventoryCraftingBlueprintUI::lastDownTime = 0;

namespace {

bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f; }

float Now() { return ItemCollectionSlotUI::Now(); }

const InventorySettings& Settings() { return ItemCollectionSlotUI::Settings(); }

// A null item is passed on to the box, as OnPointerExit does; without a box the call does nothing.
void ShowInfo(const std::shared_ptr<InventoryItemBase>& item) {
  if (Tessaro::Inventory::InfoBox* box = Tessaro::Inventory::InfoBox::Instance()) box->HandleInfoBox2(item);
}

}  // namespace

void InventoryCraftingBlueprintUI::Describe(engine::TypeDescription& t) {
  t.Field("blueprintName", &InventoryCraftingBlueprintUI::blueprintName);
  t.Field("blueprintDescription", &InventoryCraftingBlueprintUI::blueprintDescription);
  t.Field("blueprintIcon", &InventoryCraftingBlueprintUI::blueprintIcon);
  t.Field("button", &InventoryCraftingBlueprintUI::button);
  t.Field("labelIcon", &InventoryCraftingBlueprintUI::labelIcon);
  t.Field("useCustomUpdate", &InventoryCraftingBlueprintUI::useCustomUpdate);
}

void InventoryCraftingBlueprintUI::OnCreate() { lastDownTime = 0; }

// The tick_ test keeps one polling routine per row. useCustomUpdate is read only here, so changing
// it on an active row takes effect at its next activation.
void InventoryCraftingBlueprintUI::OnActivate() {
  if (useCustomUpdate && !tick_) tick_ = StartRoutine(Tick());
}

// Shared records are dropped only if they name this row, so a row going inactive does not cancel
// the hover or press of another. Emptying tick_ lets OnActivate start polling again.
void InventoryCraftingBlueprintUI::OnDeactivate() {
  if (tick_) StopRoutine(tick_);
  tick_ = {};
  if (currentlyHoveringSlot.Get() == this) currentlyHoveringSlot.Reset();
  if (pointerDownOnUIElement.Get() == this) pointerDownOnUIElement.Reset();
}

// The loop has no exit of its own; OnDeactivate stops it through tick_.
engine::Routine InventoryCraftingBlueprintUI::Tick() {
  while (true) {
    CustomUpdate();
    co_await engine::WaitSeconds{kTickSeconds};
  }
}

void InventoryCraftingBlueprintUI::CustomUpdate() {
  if (!gameObject().ActiveInHierarchy()) return;
  // Every active row polls, but only the pressed one gets past the first test. With a long press
  // time of 0.5 and a press stamped at 10.0, the condition first holds on a tick after 10.5. An
  // item drag in progress suppresses it.
  if (pointerDownOnUIElement.Get() == this && !InventoryUIDragUtility::isDraggingItem() &&
      !Approximately(lastDownTime, 0) && Now() - Settings().mobileLongPressTime > lastDownTime) {
    // A poll has no pointer event behind it, so a default one is handed over.
    engine::PointerEventData fresh;
    OnLongTap(&fresh, EventType::All);
  }
}

// ID is not set here, though the info gesture reads it, so painting a row does not change which
// item the gesture shows.
void InventoryCraftingBlueprintUI::Repaint(const CraftingBlueprint& blueprint) {
  if (engine::Text* text = blueprintName.Get()) text->text = blueprint.nameLocalize();
  if (engine::Text* text = blueprintDescription.Get()) text->text = blueprint.description();
  if (engine::Image* image = blueprintIcon.Get(); image != nullptr && !blueprint.resultItems.empty()) {
    const auto& first = blueprint.resultItems.front().item;
    // A first result without an item clears the sprite, so no earlier icon remains.
    image->sprite = first ? first->icon() : nullptr;
  }
}

void InventoryCraftingBlueprintUI::ResetStateForPool() {
  if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void InventoryCraftingBlueprintUI::OnPointerEnter(engine::PointerEventData&) { currentlyHoveringSlot = this; }

void InventoryCraftingBlueprintUI::OnPointerExit(engine::PointerEventData&) {
  // Leaving a row cancels the press, so a long press needs the pointer to stay, and the later
  // release is ignored.
  pointerDownOnUIElement.Reset();
  if (currentlyHoveringSlot.Get() == this) currentlyHoveringSlot.Reset();
  ShowInfo(nullptr);
}

void InventoryCraftingBlueprintUI::OnPointerDown(engine::PointerEventData& e) {
  // Takes the hovered row rather than this one; with nothing hovered no press begins.
  pointerDownOnUIElement = currentlyHoveringSlot;
  if (InventoryCraftingBlueprintUI* pressed = pointerDownOnUIElement.Get()) {
    // The time is stamped only if the press itself was not already taken as the info input.
    if (!pressed->OnTap(&e, EventType::OnPointerDown)) lastDownTime = Now();
  }
}

void InventoryCraftingBlueprintUI::OnPointerUp(engine::PointerEventData& e) {
  // An exit or deactivation since the press has cleared the record, so the release is no tap.
  if (!pointerDownOnUIElement) return;
  pointerDownOnUIElement.Reset();
  // Climbs to the root canvas, passing nested ones. On a screen overlay a release outside this
  // row's rectangle, or a row without one, ends here; in other render modes, or with no root
  // canvas found, the tap goes ahead without a position test.
  for (engine::GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
    auto* canvas = o->GetComponent<engine::Canvas>();
    if (canvas == nullptr || !canvas->IsRootCanvas()) continue;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay &&
        (rect == nullptr || !rect->ScreenRect().Contains(e.position)))
      return;
    break;
  }
  OnTap(&e, EventType::OnPointerUp);
}

bool InventoryCraftingBlueprintUI::OnTap(engine::PointerEventData* e, EventType type) {
  return CheckMobileInput(Gesture::SingleTap, type, e);
}

bool InventoryCraftingBlueprintUI::OnLongTap(engine::PointerEventData* e, EventType type) {
  return CheckMobileInput(Gesture::LongTap, type, e);
}

bool InventoryCraftingBlueprintUI::CheckMobileInput(Gesture, EventType type, engine::PointerEventData* e) {
  // The info input is asked as a long press whatever the gesture: a tap never shows the card.
  if (!Settings().unstackKeys.AllPressed(Gesture::LongTap, type, e)) return false;
  const ItemDatabase* database = ItemManager::Database();
  if (currentlyHoveringSlot && ID >= 0 && database != nullptr) {
    // The id comes from data: one the database lacks shows nothing.
    if (auto item = database->Item(static_cast<uint32_t>(ID))) ShowInfo(item);
  }
  // True means the input matched, even if no item was found to show.
  return true;
}

}  // namespace Velkin::Pallimor::UI

ENGINE_REGISTER_AS(Velkin::Pallimor::UI::InventoryCraftingBlueprintUI,
                   "Velkin.Pallimor.UI.InventoryCraftingBlueprintUI");
