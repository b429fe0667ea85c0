#pragma once
// Where the pointer is, for the item windows: the first finger on a phone, else the mouse; and
// the slot under it.
#include <glm/glm.hpp>

namespace Velkin::Pallimor {
class ItemCollectionSlotUI;
}

namespace Velkin::Pallimor::UI {

class InventoryUIUtility {
 public:
  static glm::vec2 mouseOrTouchPosition();
  static ItemCollectionSlotUI* currentlyHoveringSlot();
};

}  // namespace Velkin::Pallimor::UI
