#pragma once
// The fixed list of BoxInit, put in on every visit whatever the box held.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/ItemInit.h"

class BoxInitReplace : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  std::vector<Velkin::Pallimor::ItemInit> itemsArray;
};
