#pragma once
// A category row of the list window: its translated name, its item category's icon, and the
// container its blueprint rows go into.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemCategory.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Velkin::Pallimor::UI {

class InventoryCraftingCategoryUI : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void Repaint(const CraftingCategory& category, const ItemCategory* itemCategory);

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> container;
};

}  // namespace Velkin::Pallimor::UI
