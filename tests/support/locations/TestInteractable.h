#pragma once
// The smallest usable world object: it counts its uses and answers a settable inventory check.
// Scene documents name it "TestInteractable".
#include <cstdint>

#include "locations/InteractionObject.h"

namespace vorlane::testing {

class TestInteractable : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t) {
    InteractionObject::Describe(t);
    t.Field("inventoryFits", &TestInteractable::inventoryFits);
  }
  void ApplyIteraction() override { ++uses; }
  bool CheckInventory() override { return inventoryFits; }
  void BrakeInteraction() override { ++breaks; }

  bool inventoryFits = true;
  int32_t uses = 0;
  int32_t breaks = 0;
};

// A second kind, so that searches meet more than one class.
class OtherTestInteractable : public TestInteractable {};

}  // namespace vorlane::testing

ENGINE_REGISTER_AS(vorlane::testing::TestInteractable, "TestInteractable");
ENGINE_REGISTER_AS(vorlane::testing::OtherTestInteractable, "OtherTestInteractable");
