/*
 * Sends pointer presses, moves and releases at screen points and checks which object receives
 * which events, and in what order. Probes on the panels write each event as "Name.event" into a
 * recorder held by the fixture, so whole sequences can be compared. Some tests only ask which
 * object lies under a point; others go through the input module, where a state set on the input
 * becomes pointer events when a frame runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFixture.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Notes every pointer event it receives.
class PointerProbe : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
 public:
  // Has to be set before the first event arrives, since Note uses it unchecked; the fixture's
  // Probe() sees to that.
  CallRecorder* log = nullptr;
  // When set, the probe turns the drag threshold off for its own drags.
  bool withoutThreshold = false;

  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  // Leaves no note, so this event does not appear in the expected sequences. It is the handler's
  // chance to change the event data before a drag is decided.
  void OnInitializePotentialDrag(engine::PointerEventData& e) override {
    if (withoutThreshold) e.useDragThreshold = false;
  }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
  void OnDrop(engine::PointerEventData&) override { Note("drop"); }

 private:
  void Note(const std::string& what) { log->Note(gameObject().Name() + "." + what); }
};

class EventSystemTest : public UiFixture {
 protected:
  // Adds a probe that writes to the fixture's recorder, so the notes of several probes keep their
  // common order and outlast a removed object.
  PointerProbe* Probe(engine::GameObject* o) {
    auto* p = o->AddComponent<PointerProbe>();
    p->log = &calls;
    return p;
  }
  CallRecorder calls;
};

TEST_F(EventSystemTest, the_object_under_a_point_is_the_topmost_graphic) {
  // Front covers 100 to 200 on both axes and lies over Back. (150, 150) is in both, (50, 50) only
  // in Back and (500, 500) in neither.
  engine::GameObject* back = Panel("Back", {0, 0, 400, 400});
  engine::GameObject* front = Panel("Front", {100, 100, 100, 100});

  EXPECT_EQ(Events().ObjectUnder({150, 150}), front);
  EXPECT_EQ(Events().ObjectUnder({50, 50}), back);
  EXPECT_EQ(Events().ObjectUnder({500, 500}), nullptr);
}

TEST_F(EventSystemTest, a_higher_sorting_order_wins_over_drawing_order) {
  engine::GameObject* top = engine.CreateObject("Popup");
  top->AddComponent<engine::RectTransform>();
  // Later is made last and covers the same area, so by drawing order it would win; the popup
  // canvas's order of 5 puts OnPopup above it.
  top->AddComponent<engine::Canvas>()->sortingOrder = 5;
  engine::GameObject* on_popup = Panel("OnPopup", {0, 0, 200, 200}, top);
  Panel("Later", {0, 0, 200, 200});

  EXPECT_EQ(Events().ObjectUnder({10, 10}), on_popup);
}

TEST_F(EventSystemTest, graphics_that_take_no_raycasts_and_blocked_groups_are_passed_over) {
  engine::GameObject* back = Panel("Back", {0, 0, 400, 400});
  // The last argument makes a panel that takes no raycasts. (50, 50) lies on this one and (250,
  // 250) on Hidden, and both points fall through to Back.
  Panel("Decoration", {0, 0, 100, 100}, nullptr, false);
  engine::GameObject* hidden = Panel("Hidden", {200, 200, 100, 100});
  hidden->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;

  EXPECT_EQ(Events().ObjectUnder({50, 50}), back);
  EXPECT_EQ(Events().ObjectUnder({250, 250}), back);
}

TEST_F(EventSystemTest, pointer_over_any_ui_follows_the_last_pointer_position) {
  Panel("Panel", {0, 0, 100, 100});
  // The question takes no point; it is answered from where the last move left the pointer.
  Events().PointerMove({50, 50});
  EXPECT_TRUE(Events().IsPointerOverGameObject());
  Events().PointerMove({300, 300});
  EXPECT_FALSE(Events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, a_press_and_release_on_one_object_enters_presses_and_clicks_it) {
  Probe(Panel("Slot", {0, 0, 100, 100}));

  Events().Click({10, 10});

  EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down", "Slot.up", "Slot.click"));
}

TEST_F(EventSystemTest, a_press_released_over_another_object_is_no_click_but_a_drop) {
  Probe(Panel("A", {0, 0, 100, 100}));
  Probe(Panel("B", {200, 0, 100, 100}));
  Events().PointerDown({10, 10});
  // The release happens over B. B gets the enter and the drop but neither an up nor a click,
  // because the press did not begin there.
  Events().PointerUp({210, 10});

  EXPECT_THAT(calls.calls, Not(Contains("A.click")));
  EXPECT_THAT(calls.Starting("B."), ElementsAre("B.enter", "B.drop"));
}

TEST_F(EventSystemTest, events_go_to_the_nearest_parent_that_takes_them) {
  engine::GameObject* slot = Panel("Slot", {0, 0, 100, 100});
  Probe(slot);
  // Icon lies on top at (20, 20) but has no probe, so the whole sequence goes to its parent.
  Panel("Icon", {10, 10, 50, 50}, slot);

  Events().Click({20, 20});

  EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down", "Slot.up", "Slot.click"));
}

// One move of the given distance in pixels to the right, with the threshold in force and whether a
// drag should come of it.
struct DragCase {
  const char* name;
  int threshold;
  bool withoutThreshold;
  float distance;
  bool drags;
};

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, a_drag_begins_only_past_the_threshold_unless_the_handler_turns_it_off) {
  const DragCase& c = GetParam();
  Events().PixelDragThreshold(c.threshold);
  Probe(Panel("Slot", {0, 0, 100, 100}))->withoutThreshold = c.withoutThreshold;

  Events().PointerDown({50, 50});
  // The longest move ends at x 80, still inside the slot. The drop therefore comes to the dragged
  // object itself, and without a drag the release counts as a click.
  Events().PointerMove({50 + c.distance, 50});
  Events().PointerUp({50 + c.distance, 50});

  if (c.drags) {
    // A single move past the threshold gives both the begin and the first drag. The drop comes
    // before the end, and a press that became a drag gives no click.
    EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down", "Slot.begin", "Slot.drag", "Slot.up",
                                         "Slot.drop", "Slot.end"))
        << c.name;
  } else {
    EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down", "Slot.up", "Slot.click")) << c.name;
  }
}

// A move of exactly the threshold already drags: 10 against 10 does, 5 against 10 does not. In the
// last case 1 pixel is enough against 25, because the handler turned the threshold off. The tests
// are named by index, since the case names contain spaces, which GoogleTest does not accept in a
// test name.
INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdTest,
                         ::testing::ValuesIn(std::vector<DragCase>{
                             {"short move under the default threshold", 10, false, 5, false},
                             {"move of exactly the threshold", 10, false, 10, true},
                             {"long move", 10, false, 30, true},
                             {"short move under a 2 pixel threshold", 2, false, 5, true},
                             {"short move with the threshold off", 25, true, 1, true},
                         }),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST_F(EventSystemTest, a_drag_released_over_another_object_drops_there_and_ends) {
  Probe(Panel("From", {0, 0, 100, 100}));
  Probe(Panel("To", {300, 0, 100, 100}));

  // Starts in From and ends at x 350, inside To, which spans 300 to 400.
  Events().Drag({50, 50}, {350, 50});

  EXPECT_THAT(calls.Starting("To."), ElementsAre("To.enter", "To.drop"));
  EXPECT_THAT(calls.calls, Contains("From.end"));
  EXPECT_THAT(calls.calls, Not(Contains("From.click")));
  // The object that was dragged hears the end last, after the target has had its drop.
  EXPECT_EQ(calls.calls.back(), "From.end");
}

TEST_F(EventSystemTest, the_mouse_of_the_input_drives_the_pointer_each_frame) {
  Probe(Panel("Button", {0, 0, 100, 100}));
  auto& input = engine.Module<engine::Input>();
  input.MousePosition({20, 20});
  input.PressMouse(0);
  // Each change of the button needs its own frame to be seen; pressing and releasing within one
  // frame would be a different case.
  Frames(1);
  input.ReleaseMouse(0);
  Frames(1);

  EXPECT_THAT(calls.calls, ElementsAre("Button.enter", "Button.down", "Button.up", "Button.click"));
}

TEST_F(EventSystemTest, a_finger_lifted_leaves_what_it_was_over) {
  Probe(Panel("Slot", {0, 0, 100, 100}));
  auto& input = engine.Module<engine::Input>();
  input.BeginTouch(3, {10, 10});
  Frames(1);
  // A lifted finger is no longer over anything, so an exit follows the click. The mouse in the
  // test above stays where it is and gets none.
  input.EndTouch(3);
  Frames(1);

  EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down", "Slot.up", "Slot.click", "Slot.exit"));
}

TEST_F(EventSystemTest, events_to_a_removed_object_are_not_sent) {
  engine::GameObject* slot = Panel("Slot", {0, 0, 100, 100});
  Probe(slot);
  Events().PointerDown({10, 10});
  // The object goes between press and release, so neither the up nor the click may reach the
  // probe. The pointer slot is not used after this.
  engine.Remove(slot);
  Events().PointerUp({10, 10});

  EXPECT_THAT(calls.calls, ElementsAre("Slot.enter", "Slot.down"));
}

}  // namespace
}  // namespace vorlane::testing
