#pragma once
// The store's long-press box: an item's name and its description followed by its info rows,
// sized to the text and turned (by its pivot) so that it stays inside the "StoreCanvas": above
// the pressed slot when there is room, else beside it, away from the nearer side edge. The
// inventory's own item card is another class (Tessaro::Inventory::InfoBox).
#include <cstdint>
#include <glm/glm.hpp>
#include <list>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/InventoryItemBase.h"

namespace engine {
class Text;
}

class InfoBox : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Nothing for an id the database lacks.
  void FillInfo(int64_t itemID, const glm::vec3& slotPos);
  // The pivot for the box's outer edge `e`, its top `top` (height + local y) and the canvas size.
  static glm::vec2 Pivot(float e, float top, const glm::vec2& canvas);

  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::GameObject> itemDesc;
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> currentItem;
  std::list<std::vector<Velkin::Pallimor::ItemInfoRow>> stats;
};
