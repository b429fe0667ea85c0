#pragma once
// The card window of key-card doors: a collection of one slot the player lays a card into. So
// far the collection; the door, the needed card and the open button come with the card doors.
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor {

class CardAccessUI : public ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t) { ItemCollectionBase::Describe(t); }
  // Re-lays the window out for the screen shape.
  void OnActivate() override;
};

}  // namespace Velkin::Pallimor
