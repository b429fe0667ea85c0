#pragma once
// The loot bag a killed monster leaves: a searchable container whose radar-map marker goes
// when the bag does.
#include "engine/TypeRegistry.h"
#include "locations/containers/ContainerObject.h"

class MonsterLootObject : public ContainerObject {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnDeactivate() override;
};
