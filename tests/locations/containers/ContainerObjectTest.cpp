// The searchable container over its box: the search with its progress panel, then open at
// once, also when the box comes back searched from a saved state; the bus hint's end.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/InteractionProgressUI.h"
#include "locations/containers/ContainerObject.h"
#include "locations/exits/BusHint.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Takes a container from its use to the opening of its box and follows the count of openings, the
// progress panel and the box's FirstCheck flag. Crate builds the box, its range and the container,
// while Panel adds the HUD part and can be left out. ApplyIteraction opens the box directly if it
// was searched before or needs no search time; otherwise it starts a search that goes on over the
// following frames, until it opens the box or BrakeInteraction drops it. Tests that count steps
// use frames of kStep seconds.
constexpr float kStep = 0.05f;

class ContainerObjectTest : public vorlane::testing::EngineFixture {
 protected:
  ContainerObjectTest() { engine.Module<engine::Screen>().SetResolution(1920, 1080); }

  // Returns the container and leaves its box and range in the fixture's fields, so a second call
  // would overwrite them. The object stays inactive until the interaction time and distance are
  // set.
  ContainerObject* Crate(float interactionTime, glm::vec3 at = {0, 0, 0}) {
    engine::GameObject* o = engine.CreateObject("Crate");
    o->transform().Position(at);
    o->SetActive(false);
    box = o->AddComponent<Velkin::Pallimor::BoxTrigger>();
    range = engine.CreateObject("Range", o)->AddComponent<Velkin::General::TriggerRangeHandler>();
    auto* container = o->AddComponent<ContainerObject>();
    container->InteractionTime = interactionTime;
    container->MaximumInteractionDistance = 1.5f;
    o->SetActive(true);
    return container;
  }
  // The HUD's panel on an overlay canvas, and a camera looking down the z axis.
  void Panel() {
    engine::GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    panel = engine.CreateObject("InteractionProgress", canvas);
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<InteractionProgressUI>();
    slider = engine.CreateObject("Bar", panel)->AddComponent<engine::Slider>();
    engine::GameObject* eye = engine.CreateObject("Camera");
    eye->Tag("MainCamera");
    eye->transform().Position({0, 0, -10});
    eye->AddComponent<engine::Camera>();
  }
  // Without a call of Panel the pointer is null and the panel counts as hidden.
  bool PanelShown() const { return panel != nullptr && panel->ActiveSelf(); }

  platform::fakes::PlatformTestServices services;
  Velkin::Pallimor::BoxTrigger* box = nullptr;
  Velkin::General::TriggerRangeHandler* range = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Slider* slider = nullptr;
};

struct OpenCase {
  const char* what;
  float interactionTime;
  bool searchedBefore;  // the box's FirstCheck was cleared, as a restored searched box has it
  int openingsAtOnce;
};

class ContainerObjectOpenTest : public ContainerObjectTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ContainerObjectOpenTest, opens_at_once_or_after_its_search) {
  const OpenCase& c = GetParam();
  Panel();
  ContainerObject* container = Crate(c.interactionTime);
  EXPECT_TRUE(box->FirstCheck()) << "a container starts unsearched";
  // Cleared after the activation, which leaves the flag set, and before the first frame.
  if (c.searchedBefore) box->FirstCheck(false);
  Frames(1);
  container->ApplyIteraction();
  EXPECT_EQ(container->openings, c.openingsAtOnce);
  EXPECT_EQ(PanelShown(), c.openingsAtOnce == 0) << "only a search shows the panel";
  // Long enough for the two-second search to end. Where the box opened at once, the same frames
  // show that it does not open a second time.
  Frames(130);
  EXPECT_EQ(container->openings, 1);
  EXPECT_FALSE(PanelShown());
  // A box that opens without a search time is not marked as searched: with time 0 and no earlier
  // search this stays false although the box has opened.
  EXPECT_EQ(container->IsCheked, c.searchedBefore || c.interactionTime > 0);
  if (c.interactionTime > 0) {
    EXPECT_FALSE(box->FirstCheck()) << "the search is kept in the box";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerObjectOpenTest,
                         ::testing::Values(OpenCase{"unsearched_with_a_search_time", 2, false, 0},
                                           OpenCase{"searched_on_an_earlier_visit", 2, true, 1},
                                           OpenCase{"no_search_time", 0, false, 1}),
                         vorlane::testing::CaseNames([](const OpenCase& c) { return std::string(c.what); }));

TEST_F(ContainerObjectTest, a_two_second_search_opens_after_forty_one_steps_summed_in_single_precision) {
  Panel();
  ContainerObject* container = Crate(2);
  Frames(1);
  container->ApplyIteraction();
  EXPECT_TRUE(container->isInteracting);
  // The slider shows the share of the search time: 0.05 of 2 seconds is 1/40.
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f / 40) << "the first step is taken at once";
  // Exact sums would reach 2 at the fortieth addition, but rounding leaves the float just below
  // it. The opening is therefore checked on both sides of the limit: none after these 40 frames,
  // one after the next.
  Frames(40, kStep);
  EXPECT_EQ(container->openings, 0) << "40 additions of 0.05 stay below 2";
  EXPECT_TRUE(PanelShown());
  Frames(1, kStep);
  EXPECT_EQ(container->openings, 1);
  EXPECT_FALSE(container->isInteracting);
  EXPECT_FALSE(PanelShown());
}

TEST_F(ContainerObjectTest, the_panel_follows_the_container_on_screen) {
  Panel();
  ContainerObject* container = Crate(2, {2, 1, 0});
  Frames(1);
  container->ApplyIteraction();
  // The position is measured from the middle of the screen, so a container at x = 2 gives a
  // positive x and one at x = -2 a negative one.
  const glm::vec2 first = container->LocalCard;
  EXPECT_GT(first.x, 0) << "right of the screen's middle";
  EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition, first);
  container->transform().Position({-2, 1, 0});
  // The position is worked out again as the search steps on, so a frame has to pass after the
  // move.
  Frames(1, kStep);
  EXPECT_LT(container->LocalCard.x, 0);
  EXPECT_EQ(panel->GetComponent<engine::RectTransform>()->anchoredPosition, container->LocalCard);
}

TEST_F(ContainerObjectTest, a_break_hides_the_panel_and_the_next_search_starts_from_empty) {
  Panel();
  ContainerObject* container = Crate(2);
  Frames(1);
  container->ApplyIteraction();
  Frames(30, kStep);
  container->BrakeInteraction();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(container->isInteracting);
  // With the 30 frames before the break this makes 60, more than the 41 a search takes. A search
  // that was merely hidden would have opened the box by now.
  Frames(30, kStep);
  EXPECT_EQ(container->openings, 0);
  container->ApplyIteraction();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f / 40);
  Frames(40, kStep);
  EXPECT_EQ(container->openings, 0) << "the 30 earlier steps do not count";
  Frames(1, kStep);
  EXPECT_EQ(container->openings, 1);
}

TEST_F(ContainerObjectTest, a_use_during_a_search_is_ignored_so_the_box_opens_once) {
  Panel();
  ContainerObject* container = Crate(2);
  Frames(1);
  container->ApplyIteraction();
  Frames(20, kStep);
  container->ApplyIteraction();
  // 60 frames after the second use would be enough for a search of its own, so a single opening
  // shows that the second use started none.
  Frames(60, kStep);
  EXPECT_EQ(container->openings, 1);
}

// The panel and slider stay null here. One second is about 20 steps of 0.05, and 25 frames leave
// some margin.
TEST_F(ContainerObjectTest, a_scene_without_a_panel_still_searches) {
  ContainerObject* container = Crate(1);
  Frames(1);
  container->ApplyIteraction();
  Frames(25, kStep);
  EXPECT_EQ(container->openings, 1);
  EXPECT_TRUE(container->IsCheked);
}

TEST_F(ContainerObjectTest, the_use_range_reaches_a_quarter_beyond_the_interaction_distance) {
  Crate(1);
  // The quarter is a fixed 0.25 added to the distance: 1.5 + 0.25 = 1.75. A quarter of the
  // distance itself would give 1.875.
  EXPECT_FLOAT_EQ(range->useRange(), 1.75f);
}

TEST_F(ContainerObjectTest, the_first_use_with_a_bus_hint_ends_the_container_hint_for_good) {
  engine::GameObject* hintObject = engine.CreateObject("Bus");
  auto* hint = hintObject->AddComponent<BusHint>();
  hint->HintArrow = engine.CreateObject("HintArrow");
  // With no search time the box opens within the call, so the hint can be checked without running
  // frames.
  ContainerObject* container = Crate(0);
  container->BusHintObject = hint;
  Frames(1);
  // Switched on by hand, so that the check below sees the use switch it off.
  hint->HintArrow->SetActive(true);
  container->ApplyIteraction();
  EXPECT_TRUE(hint->hintThree);
  EXPECT_FALSE(hint->HintArrow->ActiveSelf());
  EXPECT_TRUE(PlayerPrefsX::GetBool("HintThree"));
  // Resetting the stored value by hand exposes a second write, which would turn it back to true.
  PlayerPrefsX::SetBool("HintThree", false);
  container->ApplyIteraction();
  EXPECT_FALSE(PlayerPrefsX::GetBool("HintThree")) << "stored once only";
}

}  // namespace
