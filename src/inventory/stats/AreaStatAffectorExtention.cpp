/*
 * Adds an exemption for worn head items to the area's stat changes. Its ChangeStat override stands
 * between the base class's enter, stay and exit handling and the actual change, and either returns
 * early or forwards to the base. An early return also skips sound and effect, but the base still
 * emits its signals.
 */
#include "inventory/stats/AreaStatAffectorExtention.h"

#include <algorithm>

#include "crafting/InventoryWindow.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/stats/Stat.h"

namespace Tessaro::Inventory {

void AreaStatAffectorExtention::Describe(engine::TypeDescription& t) {
  AreaStatAffector::Describe(t);
  t.Field("excludEquippableItems", &AreaStatAffectorExtention::excludEquippableItems);
}

void AreaStatAffectorExtention::ChangeStat(Velkin::Pallimor::Stat* statToChange, engine::GameObject* col,
                                           float amount) {
  if (statToChange == nullptr) return;
  InventoryWindow* window = InventoryWindow::Instance();
  // Stats are compared by definition ID, not by pointer. Without a window or a radiation stat this
  // is false, and the change goes through unfiltered.
  const bool radiation = window != nullptr && window->statRadiation && statToChange->definition &&
                         statToChange->definition->ID == window->statRadiation->ID;
  if (!excludEquippableItems.empty() && radiation) {
    auto head = Velkin::Pallimor::InventoryManager::GetCurrentEquippableItem(EquipmentName::Head);
    const bool protectedByMask =
        head != nullptr &&
        std::any_of(excludEquippableItems.begin(), excludEquippableItems.end(),
                    [&head](const ItemRow& row) { return row.item && row.item->ID() == head->ID(); });
    if (protectedByMask) return;
  }
  AreaStatAffector::ChangeStat(statToChange, col, amount);
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::AreaStatAffectorExtention,
                   "Tessaro.Inventory.AreaStatAffectorExtention");
