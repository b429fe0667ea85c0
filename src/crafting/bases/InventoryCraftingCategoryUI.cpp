/*
 * Paints a category row from two records: the title comes from the crafting category, the icon
 * from the item category, whose sprite is loaded through the current resources.
 */
#include "crafting/bases/InventoryCraftingCategoryUI.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velkin::Pallimor::UI {

void InventoryCraftingCategoryUI::Describe(engine::TypeDescription& t) {
  t.Field("title", &InventoryCraftingCategoryUI::title);
  t.Field("icon", &InventoryCraftingCategoryUI::icon);
  t.Field("container", &InventoryCraftingCategoryUI::container);
}

// The container is left alone, so repainting does not disturb the rows inside it.
void InventoryCraftingCategoryUI::Repaint(const CraftingCategory& category,
                                          const ItemCategory* itemCategory) {
  if (engine::Text* text = title.Get()) text->text = category.nameLocalize();
  engine::Resources* resources = engine::Resources::Current();
  // Without an image, item category or resources the sprite stays as it was; the title above does
  // not depend on them.
  if (engine::Image* image = icon.Get();
      image != nullptr && itemCategory != nullptr && resources != nullptr) {
    image->sprite = resources->LoadSprite(itemCategory->icon);
  }
}

}  // namespace Velkin::Pallimor::UI

ENGINE_REGISTER_AS(Velkin::Pallimor::UI::InventoryCraftingCategoryUI,
                   "Velkin.Pallimor.UI.InventoryCraftingCategoryUI");
