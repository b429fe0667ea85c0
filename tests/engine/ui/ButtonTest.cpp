/*
 * Loads small scenes from JSON whose buttons, toggles and triggers name their calls as text, then
 * presses them and compares what was called, in order. The door and bell components register their
 * methods under names, the scene's calls find them by those names, and each method leaves a line
 * in one shared recorder. The fixture clears that recorder before it loads the scene, so a test
 * sees its own calls alone. Pointer events go through the event system, while Press() runs the
 * button directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

// Components made by a scene load cannot be handed a recorder, so they reach this one through a
// function. The static lives on from test to test, which is why the fixture has to clear it.
CallRecorder& Wired() {
  static CallRecorder recorder;
  return recorder;
}

// What a scene wires buttons to.
struct UiTestDoor : engine::Component {
  // The strings registered here are what a scene's "method" has to match; renaming one breaks the
  // wiring in the JSON, not the build.
  static void Describe(engine::TypeDescription& t) {
    t.Method("Open", &UiTestDoor::Open);
    t.Method("Knock", &UiTestDoor::Knock);
    t.Method("Lock", &UiTestDoor::Lock);
  }
  // Takes a bool, so the value a toggle sends can be told from a fixed argument.
  void Lock(bool locked) { Wired().Note(gameObject().Name() + (locked ? ".Lock true" : ".Lock false")); }
  void Open() { Wired().Note(gameObject().Name() + ".Open"); }
  void Knock(int32_t times) { Wired().Note(gameObject().Name() + ".Knock " + std::to_string(times)); }
};
ENGINE_REGISTER(UiTestDoor);

struct UiTestBell : engine::Component {
  // Ring is registered as "Open", the same name the door uses, so that one call by name can match
  // two components on one object. The note still says Ring, which shows which of them ran.
  static void Describe(engine::TypeDescription& t) { t.Method("Open", &UiTestBell::Ring); }
  void Ring() { Wired().Note(gameObject().Name() + ".Ring"); }
};
ENGINE_REGISTER(UiTestBell);

// The first call names its component and the second leaves it out and carries the argument 3. The
// button covers x 10 to 110 and y 10 to 50, so a click at (20, 20) lands on it.
const char* kScene = R"({"objects": [
  {"id": "door", "name": "Door", "components": [{"type": "UiTestDoor"}, {"type": "UiTestBell"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [
     {"name": "OpenButton", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                            "anchoredPosition": [10, 10], "sizeDelta": [100, 40]}},
       {"type": "Image"},
       {"type": "Button", "fields": {"onClick": [
         {"target": {"ref": "door"}, "component": "UiTestDoor", "method": "Open"},
         {"target": {"ref": "door"}, "method": "Knock", "argument": 3}]}}]}]}]})";

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    Wired().Clear();
    engine.Scenes().RegisterDocument("Wired", engine::Json::parse(kScene));
    engine.Scenes().LoadScene("Wired");
    canvas = engine::GameObject::Find("Canvas");  // the scene load removed the fixture's
    button = engine::GameObject::Find("Canvas/OpenButton")->GetComponent<engine::Button>();
  }
  engine::Button* button = nullptr;
};

TEST_F(ButtonTest, a_click_runs_the_methods_the_scene_wired_by_name) {
  ASSERT_NE(button, nullptr);
  Events().Click({20, 20});

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Open", "Door.Knock 3"));
}

TEST_F(ButtonTest, a_wired_call_without_a_component_reaches_every_component_with_the_method) {
  // Erasing the first call leaves the one wired without a component; pointed at "Open", it finds
  // both the door's Open and the bell's Ring.
  button->onClick.persistent.erase(button->onClick.persistent.begin());
  button->onClick.persistent.front().method = "Open";
  // Knock's argument 3 is dropped, as Open and Ring take none.
  button->onClick.persistent.front().argument = {};
  button->Press();

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Open", "Door.Ring"));
}

TEST_F(ButtonTest, a_wired_call_to_the_objects_set_active_hides_and_shows_it) {
  engine::GameObject* door = engine::GameObject::Find("Door");
  // Replaces both scene calls with one that names the object itself instead of a component. The
  // door stays reachable through the pointer while it is inactive, so the second press can show it
  // again.
  button->onClick.persistent = {{door, "GameObject", "SetActive", false, false}};
  button->Press();
  EXPECT_FALSE(door->ActiveSelf());
  button->onClick.persistent.front().argument = true;
  button->Press();
  EXPECT_TRUE(door->ActiveSelf());
  EXPECT_TRUE(Wired().calls.empty()) << "no component was called";
}

TEST_F(ButtonTest, listeners_added_in_code_run_after_the_wired_calls) {
  // The listener is added after the scene's calls were loaded and runs after both of them.
  button->onClick.AddListener([] { Wired().Note("code"); });
  button->Press();

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Open", "Door.Knock 3", "code"));
}

TEST_F(ButtonTest, a_button_that_is_not_interactable_calls_nothing) {
  button->Interactable(false);
  button->Press();
  // Both ways in are tried, the direct press and a click at a point inside the button, and neither
  // may leave a note.
  Events().Click({20, 20});

  EXPECT_TRUE(Wired().calls.empty());
}

TEST_F(ButtonTest, a_wired_target_that_is_gone_is_reported_and_the_rest_still_run) {
  std::vector<std::string> lines;
  // The sink writes into a local vector by reference, so it has to be replaced before the test
  // returns.
  engine::SetDiagnosticsSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Only the first call loses its target. The second still knocks, and the one reported line has
  // to name the method that could not be called.
  button->onClick.persistent.front().target = nullptr;
  button->Press();
  engine::SetDiagnosticsSink({});

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Knock 3"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], ::testing::HasSubstr("'Open'"));
}

TEST_F(ButtonTest, a_copy_of_the_button_keeps_its_wiring) {
  // The door lies outside the copied object, so the copy's calls still lead to the same door. Only
  // the copy is pressed, hence one pair of notes and not two.
  engine::GameObject* copy = engine.Instantiate(&button->gameObject(), canvas);
  copy->GetComponent<engine::Button>()->Press();

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Open", "Door.Knock 3"));
}

TEST_F(ButtonTest, a_wired_call_marked_dynamic_receives_the_value_of_the_event) {
  // Lock is marked dynamic and receives the toggle's new value, while Knock beside it keeps its
  // fixed argument 2 on both changes.
  engine.Scenes().RegisterDocument("Settings", engine::Json::parse(R"({"objects": [
    {"id": "door", "name": "Door", "components": [{"type": "UiTestDoor"}]},
    {"name": "Switch", "components": [{"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
      {"target": {"ref": "door"}, "method": "Lock", "dynamic": true},
      {"target": {"ref": "door"}, "method": "Knock", "argument": 2}]}}]}]})"));
  engine.Scenes().LoadScene("Settings");
  auto* toggle = engine::GameObject::Find("Switch")->GetComponent<engine::Toggle>();

  // The toggle starts off, so both assignments change it and each sends the event once.
  toggle->IsOn(true);
  toggle->IsOn(false);

  EXPECT_THAT(Wired().calls,
              ElementsAre("Door.Lock true", "Door.Knock 2", "Door.Lock false", "Door.Knock 2"));
}

TEST_F(ButtonTest, a_pointer_trigger_runs_its_wired_and_added_reactions_per_event) {
  // One reaction comes from the scene and two are added in code, to see that both kinds run and
  // that each answers its own event.
  engine.Scenes().RegisterDocument("Hud", engine::Json::parse(R"({"objects": [
    {"id": "door", "name": "Door", "components": [{"type": "UiTestDoor"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "AttackButton", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "sizeDelta": [100, 100]}},
        {"type": "Image"},
        {"type": "EventTrigger", "fields": {"triggers": [
          {"eventID": 2, "callback": [{"target": {"ref": "door"}, "method": "Knock", "argument": 1}]}]}}]}]}]})"));
  engine.Scenes().LoadScene("Hud");
  auto* trigger = engine::GameObject::Find("Canvas/AttackButton")->GetComponent<engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  trigger->Add(engine::EventTriggerType::PointerUp,
               [](engine::PointerEventData&) { Wired().Note("released"); });
  trigger->Add(engine::EventTriggerType::PointerExit,
               [](engine::PointerEventData&) { Wired().Note("left"); });

  // The pointer number is given here, and the release then also makes the pointer leave: "left"
  // follows "released" although the point has not moved.
  Events().PointerDown({50, 50}, 0);
  Events().PointerUp({50, 50}, 0);

  EXPECT_THAT(Wired().calls, ElementsAre("Door.Knock 1", "released", "left"));
}

}  // namespace
}  // namespace vorlane::testing
