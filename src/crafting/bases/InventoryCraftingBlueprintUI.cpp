#include "crafting/bases/InventoryCraftingBlueprintUI.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor::UI {

void InventoryCraftingBlueprintUI::Describe(engine::TypeDescription& t) {
  t.Field("blueprintName", &InventoryCraftingBlueprintUI::blueprintName);
  t.Field("blueprintDescription", &InventoryCraftingBlueprintUI::blueprintDescription);
  t.Field("blueprintIcon", &InventoryCraftingBlueprintUI::blueprintIcon);
  t.Field("button", &InventoryCraftingBlueprintUI::button);
  t.Field("labelIcon", &InventoryCraftingBlueprintUI::labelIcon);
  t.Field("useCustomUpdate", &InventoryCraftingBlueprintUI::useCustomUpdate);
}

void InventoryCraftingBlueprintUI::Repaint(const CraftingBlueprint& blueprint) {
  if (engine::Text* text = blueprintName.Get()) text->text = blueprint.nameLocalize();
  if (engine::Text* text = blueprintDescription.Get()) text->text = blueprint.description();
  if (engine::Image* image = blueprintIcon.Get(); image != nullptr && !blueprint.resultItems.empty()) {
    const auto& first = blueprint.resultItems.front().item;
    image->sprite = first ? first->icon() : nullptr;
  }
}

void InventoryCraftingBlueprintUI::ResetStateForPool() {
  if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

}  // namespace Velkin::Pallimor::UI

ENGINE_REGISTER_AS(Velkin::Pallimor::UI::InventoryCraftingBlueprintUI,
                   "Velkin.Pallimor.UI.InventoryCraftingBlueprintUI");
