/*
 * Specialises the base info box for the game and publishes the newest box as the engine's instance
 * for its type. HandleInfoBox filters out slots of ignored collections, then hands over to
 * HandleInfoBox2, which repaints on a change of item and shows the window. The base's late frame
 * step then moves the box to the pointer.
 */
#include "crafting/infobox/InfoBox.h"

#include <algorithm>
#include <typeindex>

#include "crafting/slots/InventoryUIUtility.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "inventory/windows/UIWindow.h"

namespace Tessaro::Inventory {

InfoBox* InfoBox::Instance() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? static_cast<InfoBox*>(current->InstanceOf(std::type_index(typeid(InfoBox))))
                            : nullptr;
}

void InfoBox::OnCreate() {
  InfoBoxUI::OnCreate();
  engine().SetInstance(std::type_index(typeid(InfoBox)), this);
}

void InfoBox::OnRemove() {
  // An older box may be removed after a newer one has registered; the test keeps the newer one's
  // registration in place.
  if (Instance() == this) engine().SetInstance(std::type_index(typeid(InfoBox)), nullptr);
}

void InfoBox::HandleInfoBox(const ItemPtr& item) {
  if (!item) {
    Hide();
    return;
  }
  if (const Velkin::Pallimor::ItemCollectionSlotUI* hovered =
          Velkin::Pallimor::UI::InventoryUIUtility::currentlyHoveringSlot()) {
    const Velkin::Pallimor::ItemCollectionBase* collection = hovered->itemCollection();
    if (std::any_of(collectionsToIgnore.begin(), collectionsToIgnore.end(),
                    [collection](const auto& ignored) { return ignored.Get() == collection; })) {
      Hide();
      return;
    }
  }
  HandleInfoBox2(item);
}

void InfoBox::HandleInfoBox2(const ItemPtr& item) {
  if (!item) {
    Hide();
    return;
  }
  if (item != currentItem) {
    currentItem = item;
    // The rows of GetInfo2() are wrapped as a single group, so no separator is drawn between them.
    Repaint(item, {item->GetInfo2()});
  }
  if (!showHideWindow) return;
  if (engine::RectTransform* rect = rectTransform.Get()) {
    const engine::Screen* screen = engine::Screen::Current();
    if (screen != nullptr) {
      rect->anchorMin = rect->anchorMax = glm::vec2(0, 0);
      // Anchored at the lower left corner, twice the screen size lies outside the view: 1920 x
      // 1080 gives (3840, 2160). Without this the box could show for a moment at its former place.
      rect->anchoredPosition =
          glm::vec2(2.0f * static_cast<float>(screen->Width()), 2.0f * static_cast<float>(screen->Height()));
    }
  }
  if (Velkin::General::UI::UIWindow* shown = window()) shown->Show();
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::InfoBox, "Tessaro.Inventory.InfoBox");
