// When an input of the inventory settings fires: the event type first, then the phone's gesture,
// then the pointer's button and the held key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/slots/InventoryActionInput.h"
#include "engine/input/Input.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using Velkin::Pallimor::InventoryActionInput;
using Event = InventoryActionInput::EventType;
using Gesture = InventoryActionInput::MobileUIActions;

// One question to an input and its answer. The mobile and shiftHeld fields set up the engine,
// while gesture, event and pointer become the arguments of AllPressed. With pointer false a null
// event is passed and button has no effect.
struct InputCase {
  std::string what;
  InventoryActionInput input;
  bool mobile;
  Gesture gesture;
  Event event;
  bool pointer;
  engine::PointerButton button;
  bool shiftHeld;
  bool fires;
};

class InventoryActionInputTest : public vorlane::testing::EngineFixture,
                                 public ::testing::WithParamInterface<InputCase> {};

TEST_P(InventoryActionInputTest, all_pressed_answers_by_event_gesture_button_and_key) {
  const InputCase& c = GetParam();
  auto& input = engine.Module<engine::Input>();
  // The platform and the held key are engine state that AllPressed reads for itself, so both are
  // set before the call.
  input.IsMobilePlatform(c.mobile);
  if (c.shiftHeld) input.PressKey(engine::KeyCode::LeftShift);
  engine::PointerEventData e;
  e.button = c.button;
  // A null pointer event must be accepted. It carries no button, so in those rows the gesture has
  // to decide alone.
  EXPECT_EQ(c.input.AllPressed(c.gesture, c.event, c.pointer ? &e : nullptr), c.fires);
}

// No key is needed, so on a desktop the left button on a pointer down is enough, and on a phone a
// long tap is.
const InventoryActionInput kDownLongTap{Event::OnPointerDown, engine::PointerButton::Left,
                                        engine::KeyCode::None, false, Gesture::LongTap};
// Needs LeftShift as well as the left button; the two rows that use it differ just in whether the
// key is held.
const InventoryActionInput kUpShift{Event::OnPointerUp, engine::PointerButton::Left,
                                    engine::KeyCode::LeftShift, false, Gesture::LongTap};
// In its row the event type, gesture and button all match what is asked, and it still must not
// fire: None switches an input off.
const InventoryActionInput kNone{Event::None, engine::PointerButton::Left, engine::KeyCode::None, false,
                                 Gesture::SingleTap};
// The true value makes the gesture count on a desktop too. A double tap with no pointer event
// therefore fires there.
const InventoryActionInput kAlways{Event::OnPointerUp, engine::PointerButton::Right, engine::KeyCode::None,
                                   true, Gesture::DoubleTap};
const auto L = engine::PointerButton::Left, R = engine::PointerButton::Right;

// The checks can be followed row by row. A pointer up stops kDownLongTap at the event type
// although its gesture matches, while Event::All lets it through. In the last row a single tap is
// not the double tap kAlways wants, so the phone falls back to the pointer, whose right button
// matches.
INSTANTIATE_TEST_SUITE_P(Cases, InventoryActionInputTest,
                         ::testing::ValuesIn(std::vector<InputCase>{
                             {"a_pointer_down_input_never_fires_on_a_pointer_up", kDownLongTap, true,
                              Gesture::LongTap, Event::OnPointerUp, true, L, false, false},
                             {"its_gesture_on_a_phone_fires", kDownLongTap, true, Gesture::LongTap,
                              Event::OnPointerDown, false, L, false, true},
                             {"the_event_type_all_passes_any_input", kDownLongTap, true, Gesture::LongTap,
                              Event::All, false, L, false, true},
                             {"on_a_desktop_the_gesture_alone_does_not_fire", kDownLongTap, false,
                              Gesture::LongTap, Event::OnPointerDown, false, L, false, false},
                             {"on_a_desktop_the_button_fires", kDownLongTap, false, Gesture::None,
                              Event::OnPointerDown, true, L, false, true},
                             {"another_button_does_not", kDownLongTap, false, Gesture::None,
                              Event::OnPointerDown, true, R, false, false},
                             {"a_key_input_needs_its_key_held", kUpShift, false, Gesture::None,
                              Event::OnPointerUp, true, L, false, false},
                             {"with_the_key_held_it_fires", kUpShift, false, Gesture::None,
                              Event::OnPointerUp, true, L, true, true},
                             {"an_input_of_event_type_none_never_fires_on_its_own_type", kNone, true,
                              Gesture::SingleTap, Event::None, true, L, false, false},
                             {"always_mobile_fires_its_gesture_on_a_desktop", kAlways, false,
                              Gesture::DoubleTap, Event::OnPointerUp, false, L, false, true},
                             {"a_phone_gesture_of_another_kind_falls_back_to_the_button", kAlways, true,
                              Gesture::SingleTap, Event::OnPointerUp, true, R, false, true},
                         }),
                         vorlane::testing::CaseNames([](const InputCase& c) { return c.what; }));

}  // namespace
