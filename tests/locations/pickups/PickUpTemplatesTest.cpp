// The shipped pick-up templates: each is a tagged resource of its kind with its item, the bush
// with its berries and markers, the stone and the log with their tutorial arrow and volume.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "locations/pickups/BushObject.h"
#include "locations/pickups/PickUpScene.h"
#include "locations/pickups/PineLogPickUpObject.h"
#include "locations/pickups/StonePickUpObject.h"
#include "locations/pickups/YuccaObject.h"
#include "player/ResourceController.h"
#include "support/CaseName.h"
#include "support/DiagnosticsRecorder.h"
#include "support/ShippedContent.h"
#include "worldmap/MapMarker.h"

namespace {

using vorlane::testing::CaseNames;

// Makes a copy of each listed template from the shipped content, steps one frame and compares the
// copy's components with what the pick-up code relies on. The common checks run for every row, and
// further blocks run according to the component the copy carries, so one test body serves bushes,
// yuccas and the tutorial kinds.
struct Shipped {
  std::string path;
  uint32_t item;
};

const std::vector<Shipped> kShipped = {
    {"Resource/BerryBush", 31},
    {"Resource/Yucca", 15},
    {"Resource/StonePickUp", 29},
    {"Resource/PineLogPickUp", 27},
};

class PickUpTemplatesTest : public vorlane::testing::PickUpScene,
                            public ::testing::WithParamInterface<Shipped> {
 protected:
  // Has to happen before the test body asks for a template by its path.
  PickUpTemplatesTest() { vorlane::testing::UseShippedContent(engine); }
  // Members are built before the constructor body runs, so errors raised while the content is
  // being set up are recorded too.
  vorlane::testing::DiagnosticsRecorder diagnostics;
};

TEST_P(PickUpTemplatesTest, the_template_is_a_tagged_pick_up_of_its_item_with_a_target_marker) {
  engine::GameObject* copy = engine::Instantiate(GetParam().path);
  ASSERT_NE(copy, nullptr);
  // Registration happens at the first frame, and the count of interactables below depends on it.
  Frames(1);
  // The streamed message is evaluated only when the check fails, so front is not called on an
  // empty list.
  EXPECT_TRUE(diagnostics.Errors().empty()) << diagnostics.Errors().front();
  EXPECT_EQ(copy->Tag(), "Resource");
  // Asked for by the base class, which finds whichever derived kind the template carries.
  auto* pickUp = copy->GetComponent<PickUpObject>();
  ASSERT_NE(pickUp, nullptr);
  ASSERT_TRUE(pickUp->pickupItem.item);
  EXPECT_EQ(pickUp->pickupItem.item->ID(), GetParam().item);
  EXPECT_EQ(pickUp->GetInteractionType(), InteractionType::PickUp);
  EXPECT_GT(pickUp->GetMaximumInteractionDistance(), 0);
  EXPECT_FALSE(pickUp->Name().empty()) << "named for analytics";
  ASSERT_NE(pickUp->GetResourceController(), nullptr);
  EXPECT_TRUE(pickUp->GetResourceController()->spriteMarker) << "its marker sprite";
  EXPECT_EQ(registry->Interactables.size(), 1u);

  if (auto* bush = copy->GetComponent<BushObject>()) {
    ASSERT_TRUE(bush->BerryObject);
    EXPECT_TRUE(bush->BerryObject->IsChildOf(*copy));
    EXPECT_EQ(bush->itemCount, 3u);
    EXPECT_NE(copy->GetComponent<MapMarker>(), nullptr);
  }
  if (auto* yucca = copy->GetComponent<YuccaObject>()) {
    ASSERT_TRUE(yucca->pickupSeeds.item);
    EXPECT_EQ(yucca->pickupSeeds.item->ID(), 95u);
  }
  // The common base of the stone and the log, so both templates take this block.
  if (auto* tutorial = copy->GetComponent<TutorialPickUpObject>()) {
    ASSERT_TRUE(tutorial->hintArrow);
    EXPECT_TRUE(tutorial->hintArrow->IsChildOf(*copy)) << "the arrow goes with the object";
    // The arrow has to start hidden, because it is the player's entry into the volume that shows
    // it.
    EXPECT_FALSE(tutorial->hintArrow->ActiveSelf());
    ASSERT_TRUE(tutorial->hintCollider);
    EXPECT_TRUE(tutorial->hintCollider->isTrigger);
    // The component sizes the volume from the interaction distance by its first frame, so a change
    // of that distance in the template carries over to the radius.
    EXPECT_FLOAT_EQ(tutorial->hintCollider->radius, tutorial->MaximumInteractionDistance);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PickUpTemplatesTest, ::testing::ValuesIn(kShipped),
                         CaseNames([](const Shipped& s) { return s.path; }));

}  // namespace
