/*
 * Checks how a group keeps one of its toggles switched on, and in which order the handlers hear of
 * a change. The fixture lays toggles A, B and C side by side, 100 pixels wide each, with A on, and
 * their handlers note the toggle's letter and new state in one shared recorder. The tests then
 * change a toggle by code or by a click and compare the recorded order with the toggles' states.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFixture.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

class ToggleGroupTest : public UiFixture {
 protected:
  ToggleGroupTest() {
    group = Panel("Group", {0, 0, 300, 100})->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      std::string name(1, static_cast<char>('A' + i));
      engine::GameObject* o = Panel(name, {i * 100.0f, 0, 100, 100}, &group->gameObject());
      auto* t = o->AddComponent<engine::Toggle>();
      // The state is set silently and the listener is added last, so the recorder is still empty
      // when a test starts.
      t->SetIsOnWithoutNotify(i == 0);
      t->Group(group);
      t->onValueChanged.AddListener([this, name](bool on) { calls.Note(name + (on ? ":on" : ":off")); });
      toggles.push_back(t);
    }
  }

  engine::ToggleGroup* group = nullptr;
  std::vector<engine::Toggle*> toggles;
  CallRecorder calls;
};

TEST_F(ToggleGroupTest, switching_one_on_first_switches_the_previous_off_with_both_handlers_at_once) {
  toggles[1]->IsOn(true);

  EXPECT_THAT(calls.calls, ElementsAre("A:off", "B:on"));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[1]));
}

TEST_F(ToggleGroupTest, a_click_on_another_toggle_switches_through_the_group) {
  Events().Click({250, 50});

  EXPECT_THAT(calls.calls, ElementsAre("A:off", "C:on"));
}

TEST_F(ToggleGroupTest, the_last_toggle_on_stays_on_without_allow_switch_off) {
  // Switching off is tried by code and by a click on A's rectangle; neither may reach the
  // handlers.
  toggles[0]->IsOn(false);
  Events().Click({50, 50});

  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(calls.calls.empty());
}

TEST_F(ToggleGroupTest, with_allow_switch_off_the_last_toggle_goes_off_and_none_is_on) {
  group->allowSwitchOff = true;
  toggles[0]->IsOn(false);

  EXPECT_THAT(calls.calls, ElementsAre("A:off"));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, a_toggle_that_is_not_interactable_ignores_clicks) {
  toggles[2]->Interactable(false);
  Events().Click({250, 50});

  EXPECT_TRUE(calls.calls.empty());
  EXPECT_TRUE(toggles[0]->IsOn());
}

TEST_F(ToggleGroupTest, a_group_with_nothing_on_switches_its_first_toggle_on_at_its_start) {
  engine::GameObject* o = Panel("Second", {0, 200, 100, 100});
  auto* second = o->AddComponent<engine::ToggleGroup>();
  auto* only = Panel("Only", {0, 200, 100, 100}, o)->AddComponent<engine::Toggle>();
  only->SetIsOnWithoutNotify(false);
  only->Group(second);

  Frames(1);

  EXPECT_TRUE(only->IsOn());
}

TEST_F(ToggleGroupTest, a_removed_toggle_leaves_the_group) {
  // A was on when it was removed, yet no "A:off" is expected, neither from the removal nor when B
  // goes on.
  engine.Remove(&toggles[0]->gameObject());
  Frames(1);
  toggles[1]->IsOn(true);

  EXPECT_THAT(calls.calls, ElementsAre("B:on"));
  EXPECT_EQ(group->Toggles().size(), 2u);
}

}  // namespace
}  // namespace vorlane::testing
