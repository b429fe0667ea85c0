// The floating texts over characters: the pool of 30 rows made from the shipped row template,
// the drop once every row shows, the colour by sign and the place over the character.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/FloatingTextController.h"
#include "hud/FloatingTextMy.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Sets up a camera, a character in front of it and a canvas, so that a text request has a place on
// screen to go to.
class FloatingTextControllerTest : public EngineFixture {
 protected:
  FloatingTextControllerTest() {
    // Comes first because the controller makes its rows from the shipped template.
    UseShippedContent(engine);
    engine::GameObject* eye = engine.CreateObject("Camera");
    eye->Tag("MainCamera");
    eye->AddComponent<engine::Camera>();
    character = engine.CreateObject("Character");
    // Ten units straight ahead of the camera puts the character in the centre of the view, so any
    // offset of a text from the centre comes from the random draws.
    character->transform().Position(eye->transform().Position() + eye->transform().Forward() * 10.0f);
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>()->FillParent();
  }

  // A controller on a 1000 x 500 rectangle; inactive until shown, so its creation waits.
  FloatingTextController* MakeController(bool active = true) {
    // The object is deactivated before the component is added; with active false the controller
    // therefore stays uncreated until SetActive(true).
    engine::GameObject* object = engine.CreateObject("FloatingTexts", canvas);
    object->SetActive(active);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {1000, 500};
    return object->AddComponent<FloatingTextController>();
  }

  // Counts rows by their own active flag, not by that of their parents. An empty pool or an unset
  // entry adds nothing.
  static int Showing(const FloatingTextController& controller) {
    int showing = 0;
    for (const auto& row : controller.floatingTextPool)
      showing += row && row->gameObject().ActiveSelf() ? 1 : 0;
    return showing;
  }

  // Hidden rows are passed over because they may still hold the text of an earlier use. Unlike
  // Showing(), this needs every pool entry to be set.
  static bool AnyRowReads(const FloatingTextController& controller, const std::string& text) {
    for (const auto& row : controller.floatingTextPool) {
      if (row->gameObject().ActiveSelf() && row->damageText->text == text) return true;
    }
    return false;
  }

  // Members are built after the engine fixture and before the constructor body, so the services
  // exist by the time the body makes objects.
  platform::fakes::PlatformTestServices services;
  engine::GameObject* character = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(FloatingTextControllerTest, thirty_one_texts_in_one_frame_show_thirty_and_a_freed_row_serves_again) {
  FloatingTextController* controller = MakeController();
  ASSERT_EQ(FloatingTextController::Instance(), controller);
  ASSERT_EQ(controller->floatingTextPool.size(), FloatingTextController::poolObjectsCount);
  EXPECT_EQ(Showing(*controller), 0) << "the rows are made hidden";

  // No frame runs inside the loop, so no row can hide itself and free its place: -1 to -30 fill
  // the 30 rows in order and -31 finds none.
  for (int i = 1; i <= 31; ++i)
    FloatingTextController::CreateFloatingText("-" + std::to_string(i), &character->transform());
  EXPECT_EQ(Showing(*controller), 30);
  EXPECT_TRUE(AnyRowReads(*controller, "-30"));
  EXPECT_FALSE(AnyRowReads(*controller, "-31")) << "the 31st text is dropped";
  EXPECT_EQ(controller->floatingTextPool.front()->damageText->text, "-1") << "rows are taken in pool order";

  // Gives the rows up to 600 frames to hide; the test itself never hides one. With all rows free
  // again, the search starts at the front, so -32 lands in the row that held -1.
  ASSERT_TRUE(FramesUntil([&] { return Showing(*controller) == 0; }, 600)) << "the rows hide themselves";
  FloatingTextController::CreateFloatingText("-32", &character->transform());
  EXPECT_EQ(Showing(*controller), 1);
  EXPECT_EQ(controller->floatingTextPool.front()->damageText->text, "-32") << "the first free row serves";
}

// A text and whether it must take the colour for gains.
struct ColourCase {
  const char* text;
  bool add;
};

class FloatingTextColourTest : public FloatingTextControllerTest,
                               public ::testing::WithParamInterface<ColourCase> {};

TEST_P(FloatingTextColourTest, a_plus_text_takes_the_add_colour_and_any_other_the_other) {
  FloatingTextController* controller = MakeController();
  FloatingTextController::CreateFloatingText(GetParam().text, &character->transform());
  // In a new pool the first request takes the front row, so that is the one to look at.
  const FloatingTextMy& row = *controller->floatingTextPool.front();
  ASSERT_TRUE(row.gameObject().ActiveSelf());
  EXPECT_EQ(row.damageText->text, GetParam().text);
  EXPECT_EQ(row.damageText->color, GetParam().add ? row.colorAdd : row.colorInc);
  // Without this the colour check would prove nothing, as both branches could expect the same
  // value.
  EXPECT_NE(row.colorAdd, row.colorInc) << "the shipped row tells the two apart";
}

// Only a leading plus counts, not the number behind it: "+ 5" with a blank is still a gain, while
// "12" without a sign and the empty text take the other colour.
const ColourCase kColours[] = {{"+50", true}, {"+ 5", true}, {"-8", false}, {"12", false}, {"", false}};
INSTANTIATE_TEST_SUITE_P(Signs, FloatingTextColourTest, ::testing::ValuesIn(kColours),
                         CaseNames([](const ColourCase& c) {
                           // An empty text would give the case an empty name, which the test
                           // framework does not accept.
                           return std::string(c.text).empty() ? "empty" : c.text;
                         }));

TEST_F(FloatingTextControllerTest, a_centred_character_gets_its_text_within_four_percent_of_the_centre) {
  FloatingTextController* controller = MakeController();
  const engine::Rect area = controller->rect->rect();
  ASSERT_GT(area.width, 0);
  ASSERT_GT(area.height, 0);
  // Rows are taken in pool order and none is freed during this test, so the index of a request is
  // also the index of its row.
  auto position = [&](size_t row) {
    return controller->floatingTextPool[row]
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->anchoredPosition;
  };

  // The first draw moves x, the second y.
  services.Random().QueueFloat(0.04f);
  services.Random().QueueFloat(-0.04f);
  // On the 1000 x 500 area the queued draws give x = 0.04 * 1000 = 40 and y = -0.04 * 500 = -20,
  // each allowed to be off by 0.5.
  FloatingTextController::CreateFloatingText("-1", &character->transform());
  EXPECT_NEAR(position(0).x, 0.04f * area.width, 0.5f);
  EXPECT_NEAR(position(0).y, -0.04f * area.height, 0.5f);

  // The remaining 29 rows use draws that are not queued here, so only the limits are checked: at
  // most 40.5 across and 20.5 up or down.
  for (size_t i = 1; i < FloatingTextController::poolObjectsCount; ++i) {
    FloatingTextController::CreateFloatingText("-1", &character->transform());
    EXPECT_LE(std::abs(position(i).x), 0.04f * area.width + 0.5f) << i;
    EXPECT_LE(std::abs(position(i).y), 0.04f * area.height + 0.5f) << i;
  }
}

TEST_F(FloatingTextControllerTest,
       a_text_before_the_controllers_creation_is_dropped_and_the_newest_controller_serves) {
  // The controller exists but is inactive, so it has neither registered itself nor built its pool,
  // and the request finds nobody to show it.
  FloatingTextController* first = MakeController(/*active=*/false);
  FloatingTextController::CreateFloatingText("-5", &character->transform());
  EXPECT_EQ(FloatingTextController::Instance(), nullptr);
  EXPECT_TRUE(first->floatingTextPool.empty()) << "nothing is built before its creation";

  // Activation creates the controller. The template is fetched now so that its pointer can be
  // compared after the second controller is made.
  first->gameObject().SetActive(true);
  FloatingTextMy* sharedTemplate = FloatingTextController::PopupText();
  ASSERT_NE(sharedTemplate, nullptr);
  EXPECT_FALSE(sharedTemplate->gameObject().ActiveInHierarchy()) << "the template never shows";
  FloatingTextController* second = MakeController();
  EXPECT_EQ(FloatingTextController::Instance(), second);
  EXPECT_EQ(FloatingTextController::PopupText(), sharedTemplate) << "the template is loaded once";
  EXPECT_EQ(second->floatingTextPool.size(), FloatingTextController::poolObjectsCount);

  // Both controllers are alive with a full pool, so the row counts tell which one served: the
  // second, and it alone.
  FloatingTextController::CreateFloatingText("-6", &character->transform());
  EXPECT_EQ(Showing(*first), 0);
  EXPECT_EQ(Showing(*second), 1);

  // The first controller is still there but does not take over again: after the removal Instance()
  // is null.
  engine.Remove(&second->gameObject());
  Frames(1);
  EXPECT_EQ(FloatingTextController::Instance(), nullptr) << "a removed controller no longer counts";
  // A request with no character is accepted here as there is no controller to place it. It shows
  // on no row, yet it becomes the last entry of Requests().
  FloatingTextController::CreateFloatingText("-7", nullptr);
  EXPECT_EQ(Showing(*first), 0);
  EXPECT_EQ(FloatingTextController::Requests().back().text, "-7") << "every request is still recorded";
}

}  // namespace
}  // namespace vorlane::testing
