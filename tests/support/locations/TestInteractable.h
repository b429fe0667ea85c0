#pragma once
// The smallest usable world object: it counts its uses and breaks, answers a settable inventory
// check and may carry an icon of its own. Scene documents name it "TestInteractable".
#include <cstdint>

#include "locations/InteractionObject.h"

namespace vorlane::testing {

class TestInteractable : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t) {
    InteractionObject::Describe(t);
    t.Field("inventoryFits", &TestInteractable::inventoryFits);
    t.Field("icon", &TestInteractable::icon);
  }
  engine::SpritePtr GetInteractionIcon() override {
    return icon ? icon : InteractionObject::GetInteractionIcon();
  }
  void ApplyIteraction() override { ++uses; }
  bool CheckInventory() override { return inventoryFits; }
  void BrakeInteraction() override { ++breaks; }

  bool inventoryFits = true;
  engine::SpritePtr icon;
  int32_t uses = 0;
  int32_t breaks = 0;
};

// A second kind, so that searches meet more than one class.
class OtherTestInteractable : public TestInteractable {};

}  // namespace vorlane::testing

ENGINE_REGISTER_AS(vorlane::testing::TestInteractable, "TestInteractable");
ENGINE_REGISTER_AS(vorlane::testing::OtherTestInteractable, "OtherTestInteractable");
