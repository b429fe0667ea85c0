#pragma once
// The reputation shop's window. So far only its place among the item windows: while it shows,
// items move only within the inventory or within the shop.
#include "engine/Component.h"

namespace Tessaro::Inventory {

class ReputationUI : public engine::Component {
 public:
  // Re-lays the window out for the screen shape.
  void OnActivate() override;
};

}  // namespace Tessaro::Inventory
