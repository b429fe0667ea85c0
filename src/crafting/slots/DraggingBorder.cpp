/*
 * Turns an image on at the start of a drag when this slot would take the item, and off again at
 * the end. OnBegin looks up the slot on the same object and subscribes to the drag utility's start
 * and end signals, whose handlers reach the image through SetBorderValues. If no slot is found
 * then, the start handler returns early and the border stays dark.
 */
#include "crafting/slots/DraggingBorder.h"

#include "crafting/slots/InventoryUIDragUtility.h"
#include "crafting/slots/ItemCollectionSlotUIBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/EquippableInventoryItem.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::UI::InventoryUIDragUtility;

void DraggingBorder::Describe(engine::TypeDescription& t) { t.Field("border", &DraggingBorder::border); }

void DraggingBorder::OnBegin() {
  SetBorderValues(false);
  slot = gameObject().GetComponent<Velkin::Pallimor::ItemCollectionSlotUIBase>();
  // Bound to this object, so the subscriptions end with it.
  started_ = InventoryUIDragUtility::OnStartDragging.Connect(
      *this,
      [this](Velkin::Pallimor::UI::UIDragModel& model, Velkin::Pallimor::ItemCollectionSlotUIBase* dragged,
             engine::PointerEventData*) { InventoryUiDragUtilityOnOnStartDragging(model, dragged); });
  ended_ = InventoryUIDragUtility::OnEndDragging.Connect(
      *this, [this](Velkin::Pallimor::UI::UIDragModel&, Velkin::Pallimor::ItemCollectionSlotUIBase*,
                    engine::PointerEventData*) { InventoryUiDragUtilityOnOnEndDragging(); });
}

void DraggingBorder::SetBorderValues(bool shown) {
  if (engine::Image* image = border.Get()) image->Enabled(shown);
}

void DraggingBorder::RemoveBorderValues() { SetBorderValues(false); }

void DraggingBorder::InventoryUiDragUtilityOnOnStartDragging(
    Velkin::Pallimor::UI::UIDragModel&, Velkin::Pallimor::ItemCollectionSlotUIBase* dragged) {
  Velkin::Pallimor::ItemCollectionSlotUIBase* own = slot.Get();
  // The dragged slot is the floating copy, not the slot the drag began on, so the item is read
  // from the copy.
  if (dragged == nullptr || !dragged->item() || own == nullptr) return;
  const auto& item = dragged->item();
  Velkin::Pallimor::ItemCollectionBase* collection = own->itemCollection();
  if (auto* character = dynamic_cast<Velkin::Pallimor::CharacterUI*>(collection)) {
    if (const auto* place = character->FindEquippableSlot(own->index())) {
      const auto* worn = dynamic_cast<const Velkin::Pallimor::EquippableInventoryItem*>(item.get());
      if (worn != nullptr && worn->equipmentType() && place->Accepts(worn->equipmentType()->name))
        SetBorderValues(true);
      // An equipment place decides by type alone: a refused item returns here without reaching the
      // filters below, so a helmet over a boots place stays dark even if the character's filters
      // would take it.
      return;
    }
  }
  if (collection != nullptr && collection->filters.IsItemAbidingFilters(*item)) SetBorderValues(true);
}

void DraggingBorder::InventoryUiDragUtilityOnOnEndDragging() { RemoveBorderValues(); }

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::DraggingBorder, "Tessaro.Inventory.DraggingBorder");
