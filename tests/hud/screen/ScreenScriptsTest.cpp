// The small screen-shape scripts on 2160 x 1080, 2000 x 1080, 1920 x 1080 and 1024 x 768 screens,
// the popups' close button, and the safe area pushing enemies out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "hud/screen/CanvasSelector.h"
#include "hud/screen/ClosePopupBtn.h"
#include "hud/screen/FixBagFill.h"
#include "hud/screen/FixBugSlider.h"
#include "hud/screen/InterfaceFixTwotoOne.h"
#include "hud/screen/SafeArea.h"
#include "hud/screen/WindowScale.h"
#include "hud/screen/scrollbarScript.h"
#include "starterkit/control/AICharacterController.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Drives each screen script through the engine's own activation, frames and contacts, then reads
// the transforms and active flags it leaves behind. The first suite runs three scripts together on
// one resolution per case, while the later tests take the remaining scripts one at a time. Scripts
// that act on activation are built on an inactive object, so that their references and numbers are
// in place before they run.
struct ShapeCase {
  std::string what;
  int32_t width, height;
  float windowScale, fixScale;
  bool fourByThree;
};

class ScreenScriptsShapeTest : public vorlane::testing::EngineFixture,
                               public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenScriptsShapeTest, the_scripts_scale_and_pick_the_canvas_for_the_screen) {
  const ShapeCase& c = GetParam();
  // The resolution is set before the scripts exist, so whichever of their start-up steps reads the
  // screen sees the size of this case.
  engine.Module<engine::Screen>().SetResolution(c.width, c.height);
  auto* scaled = engine.CreateObject("Window")->AddComponent<WindowScale>();
  auto* fixer = engine.CreateObject("Fixer")->AddComponent<InterfaceFixTwotoOne>();
  // This object is already active, so the reference has to be filled before the first frame runs.
  fixer->InterfaceObj = engine.CreateObject("Interface");
  auto* selector = engine.CreateObject("Selector");
  // Adding the component to an active object would enable it while both canvases are still null.
  selector->SetActive(false);
  auto* pick = selector->AddComponent<CanvasSelector>();
  pick->Canvas = engine.CreateObject("Canvas");
  pick->Canvas43 = engine.CreateObject("Canvas43");
  selector->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(scaled->transform().LocalScale().x, c.windowScale);
  // The window script leaves depth alone even when it shrinks, whereas the fixer scales z too,
  // which is why the next check reads z.
  EXPECT_FLOAT_EQ(scaled->transform().LocalScale().z, 1);
  EXPECT_FLOAT_EQ(fixer->InterfaceObj->transform().LocalScale().z, c.fixScale);
  EXPECT_EQ(pick->Canvas43->ActiveSelf(), c.fourByThree);
  EXPECT_EQ(pick->Canvas->ActiveSelf(), !c.fourByThree);
}

// The width to height ratios are 2.0, 1.85, 1.78 and 1.33. Only the first shrinks the interface,
// so 1.85 is not yet wide enough, and only the last swaps the canvas.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenScriptsShapeTest,
                         ::testing::ValuesIn(std::vector<ShapeCase>{
                             {"two_to_one_shrinks_both", 2160, 1080, 0.93f, 0.93f, false},
                             {"two_thousand_wide_keeps_both", 2000, 1080, 1, 1, false},
                             {"full_hd_keeps_both", 1920, 1080, 1, 1, false},
                             {"four_to_three_shows_its_own_canvas", 1024, 768, 1, 1, true},
                         }),
                         vorlane::testing::CaseNames([](const ShapeCase& c) { return c.what; }));

class ScreenScriptsTest : public vorlane::testing::EngineFixture {};

TEST_F(ScreenScriptsTest, the_corner_fixers_set_their_offsets_each_activation) {
  auto* bag = engine.CreateObject("Fill");
  bag->SetActive(false);
  auto* bagRect = bag->AddComponent<engine::RectTransform>();
  bag->AddComponent<FixBagFill>();
  auto* slider = engine.CreateObject("Slider");
  slider->SetActive(false);
  auto* sliderRect = slider->AddComponent<engine::RectTransform>();
  auto* fix = slider->AddComponent<FixBugSlider>();
  // Four different numbers show where each one ends up: x stays with its own corner, but y crosses
  // over, so the minimum offset becomes (1, 9) and the maximum (7, 2).
  fix->positionMin = {1, 2};
  fix->positionMax = {7, 9};
  bag->SetActive(true);
  slider->SetActive(true);
  EXPECT_EQ(bagRect->OffsetMin(), glm::vec2(-5, 0));
  EXPECT_EQ(bagRect->OffsetMax(), glm::vec2(5, 0));
  EXPECT_EQ(sliderRect->OffsetMin(), glm::vec2(1, 9));
  EXPECT_EQ(sliderRect->OffsetMax(), glm::vec2(7, 2));
  // Spoils the offset so that the next activation has something to put back; a script that acted
  // only once would leave 40.
  bagRect->OffsetMin({40, 40});
  bag->SetActive(false);
  bag->SetActive(true);
  EXPECT_EQ(bagRect->OffsetMin(), glm::vec2(-5, 0));
}

TEST_F(ScreenScriptsTest, the_scroll_bar_handle_is_set_again_a_tenth_of_a_second_after_activation) {
  auto* object = engine.CreateObject("Scrollbar");
  auto* bar = object->AddComponent<engine::Scrollbar>();
  auto* script = object->AddComponent<scrollbarScript>();
  script->Handle = engine.CreateObject("Handle", object);
  Frames(1);
  EXPECT_FLOAT_EQ(bar->Size(), 0.3f);
  object->SetActive(false);
  // One frame after creation the size was already 0.3, so it is changed and the handle hidden
  // while the object is off, which makes the delayed reset visible.
  bar->Size(0.8f);
  script->Handle->SetActive(false);
  object->SetActive(true);
  // Relies on the default frame length: three frames must stay short of 0.1 s, and the nine in
  // total must go past it.
  Frames(3);
  EXPECT_FLOAT_EQ(bar->Size(), 0.8f) << "not before 0.1 s";
  Frames(6);
  EXPECT_FLOAT_EQ(bar->Size(), 0.3f);
  EXPECT_TRUE(script->Handle->ActiveSelf());
}

TEST_F(ScreenScriptsTest, closing_the_popups_hides_every_one_and_skips_missing_ones) {
  auto* button = engine.CreateObject("Close")->AddComponent<ClosePopupBtn>();
  // Only these three references are filled; any left empty must be passed over without being
  // dereferenced.
  button->TravelPopup = engine.CreateObject("Travel");
  button->BlackPopupBg = engine.CreateObject("Black");
  button->DriveBtn = engine.CreateObject("Drive");
  button->CLosePopupFunc();
  EXPECT_FALSE(button->TravelPopup->ActiveSelf());
  EXPECT_FALSE(button->BlackPopupBg->ActiveSelf());
  EXPECT_FALSE(button->DriveBtn->ActiveSelf());
}

TEST_F(ScreenScriptsTest, an_enemy_in_the_safe_area_drifts_back_and_loses_its_target_another_is_left_alone) {
  auto* area = engine.CreateObject("SafeArea")->AddComponent<SafeArea>();
  auto* enemy = engine.CreateObject("Zombie");
  enemy->Tag("Enemy");
  auto* brain = enemy->AddComponent<AICharacterController>();
  brain->ObjectTarget = engine.CreateObject("Target");
  auto* other = engine.CreateObject("Deer");
  other->Tag("Animal");
  engine::Contact withEnemy, withOther;
  withEnemy.other = enemy;
  withOther.other = other;
  // The contacts are delivered by hand with no frame between them, so the drift counts per call:
  // three steps of -0.05 along z give -0.15.
  for (int step = 0; step < 3; ++step) {
    area->OnContactStay(withEnemy);
    area->OnContactStay(withOther);
  }
  EXPECT_NEAR(enemy->transform().Position().z, -0.15f, 1e-5);
  // The enemy's brain must have dropped its target, or it would keep pursuing it from outside the
  // area.
  EXPECT_FALSE(brain->ObjectTarget);
  EXPECT_EQ(other->transform().Position(), glm::vec3(0));
}

}  // namespace
