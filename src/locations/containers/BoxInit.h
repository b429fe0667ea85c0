#pragma once
// A fixed item list set in the scene for the box trigger on the same object. BoxInit fills the
// box only on a visit without a saved state (the saved contents stand otherwise);
// BoxInitReplace always replaces what the box held.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/ItemInit.h"

namespace Velkin::Pallimor {
class BoxTrigger;
}

class BoxInit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  // The box's items become BoxSize empty places, then row i a fresh copy in place i (amount 0
  // gives 1). Rows beyond BoxSize are left out.
  static void Fill(Velkin::Pallimor::BoxTrigger& box, const std::vector<Velkin::Pallimor::ItemInit>& rows);

  std::vector<Velkin::Pallimor::ItemInit> itemsArray;
};
