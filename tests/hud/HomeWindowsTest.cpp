// The home played from its scene file, one HUD button at a time: the window or popup each opens
// closes again by its own close button and by the back key, building mode gives the HUD back, and
// the back key with nothing open asks whether to leave (a second press takes the question back).
// On a 1280 x 720 window as on the 1920 x 1080 screen every button is on the screen, apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "building/manager/BuildingAssistant.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/PlatformSqliteServices.h"
#include "support/ShippedContent.h"

namespace {

constexpr float kFrame = 0.1f;

// The first entry of opens also gives the path of the close button, by adding "/Close", so the
// list must not be empty and that window needs a child of this name.
struct WindowCase {
  const char* what;
  const char* button;              // the HUD's button
  std::vector<const char*> opens;  // what it shows; the first one's own close button closes it
};

class HomeWindowsTest : public vorlane::testing::EngineFixture {
 protected:
  // Members are built before this body runs, so the platform services already exist when the
  // localisation is loaded. The managers are made and marked to outlive scene changes before
  // Level01 loads, so they are there when the scene's own objects start.
  HomeWindowsTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    managers->AddComponent<GameManager>();
    EXPECT_TRUE(engine.Scenes().LoadScene("Level01"));
    Frames(2, kFrame);
  }

  // Also an inactive one: the path's first object is active, the rest are found below it.
  static engine::GameObject* Find(const std::string& path) {
    // "Canvas/DeathPopup" splits into the root "Canvas" and the child path "DeathPopup"; a path
    // without a slash is the root itself. A miss records a failure and gives back null.
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    engine::GameObject* found =
        root == nullptr || slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  // Shown: active, and not hidden by its window when it is one.
  static bool Shown(const char* path) {
    // Unlike Find, a path that leads to nothing counts as not shown and records no failure. A
    // window may be active and still invisible, so for a UIWindow its own flag has the last word.
    engine::GameObject* object = engine::GameObject::Find(path);
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    auto* window = object->GetComponent<Velkin::General::UI::UIWindow>();
    return window == nullptr || window->isVisible();
  }
  // The button must be active in the hierarchy, so a press also proves that the HUD around it is
  // showing. A failed ASSERT leaves this method but not the calling test, which goes on to its own
  // checks.
  void Press(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->ActiveInHierarchy()) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    // The press is handed to a probe and happens inside a running frame, as a player's would, not
    // between two frames. The second frame gives what it set off time to take effect.
    auto* probe = engine.CreateObject("Probe")->AddComponent<vorlane::testing::FrameProbe>();
    probe->act = [button] { button->Press(); };
    Frames(2, kFrame);
  }
  void Back() {
    engine.Module<engine::Input>().TapKey(engine::KeyCode::Escape);
    Frames(2, kFrame);
  }
  // Without an assistant in the scene the answer is false, not a crash.
  static bool Building() {
    BuildingAssistant* building = BuildingAssistant::Instance();
    return building != nullptr && building->isBuildingMode;
  }

  platform::fakes::PlatformSqliteServices services;
};

class HomeWindowTest : public HomeWindowsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(HomeWindowTest, what_a_hud_button_opens_closes_by_its_own_button_and_by_the_back_key) {
  const WindowCase& c = GetParam();
  // Both ways of closing run in one scene, the close button first. The second round therefore also
  // proves that the window can be opened again after it was closed.
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "the close button");
    Press(c.button);
    for (const char* path : c.opens) EXPECT_TRUE(Shown(path)) << path;
    if (byKey) Back();
    else Press(std::string(c.opens.front()) + "/Close");
    EXPECT_FALSE(Shown(c.opens.front()));
    // Companion windows are checked for the back key alone: with the bag, the key has to close the
    // character window too, while after the close button just the inventory window is looked at.
    if (byKey) {
      for (const char* path : c.opens) EXPECT_FALSE(Shown(path)) << path;
    }
    EXPECT_TRUE(Shown("Canvas/UI")) << "the HUD is back";
    EXPECT_FALSE(Building());
    EXPECT_FALSE(Shown("Canvas/ExitGamePopup")) << "something was open, so the back key closed it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomeWindowTest,
    ::testing::ValuesIn(std::vector<WindowCase>{
        {"settings", "Canvas/SettingsBtn", {"Canvas/SettingsPanel"}},
        {"bag", "Canvas/UI/BagButton", {"ItemWindows/InventoryWindow", "ItemWindows/CharacterWindow"}},
        {"journal", "Canvas/UI/RulesButton", {"Canvas/NotesWindow"}},
        {"quests", "Canvas/UI/QuestButton", {"Canvas/QuestList"}},
        {"store", "Canvas/UI/ShopButton", {"StoreMain/Store/StoreCanvas"}},
        {"blueprints", "Canvas/UI/BlueprintsButton", {"ItemWindows/CraftingStandardWindow"}},
        {"building", "Canvas/UI/BuildingButton", {"Canvas/BuildingWindow"}},
    }),
    vorlane::testing::CaseNames([](const WindowCase& c) { return c.what; }));

TEST_F(HomeWindowsTest, building_mode_hides_the_hud_until_it_is_left) {
  Press("Canvas/UI/BuildingButton");
  EXPECT_TRUE(Building());
  // The button pressed a moment ago lies below "Canvas/UI", so it vanishes with the HUD. Shown
  // looks at the whole hierarchy, so the last check fails if either the button or its parent stays
  // hidden.
  EXPECT_FALSE(Shown("Canvas/UI"));
  Back();
  EXPECT_FALSE(Building());
  EXPECT_FALSE(Shown("Canvas/BuildingWindow"));
  EXPECT_TRUE(Shown("Canvas/UI/BuildingButton")) << "and it can be entered again";
}

TEST_F(HomeWindowsTest, the_back_key_closes_the_top_window_first_then_asks_whether_to_leave) {
  Press("Canvas/UI/BagButton");
  ASSERT_TRUE(Shown("ItemWindows/InventoryWindow"));
  // Switched on directly, after the bag, so it is the one on top. One press of the back key must
  // take away just this popup, and the next one the bag.
  Find("Canvas/TaskWindow")->SetActive(true);  // a popup over the bag
  Back();
  EXPECT_FALSE(Shown("Canvas/TaskWindow"));
  EXPECT_TRUE(Shown("ItemWindows/InventoryWindow")) << "only the top one closes";
  Back();
  EXPECT_FALSE(Shown("ItemWindows/InventoryWindow"));
  EXPECT_FALSE(Shown("Canvas/ExitGamePopup"));

  // By now the popup and the bag are closed, so this press raises the question. The presses that
  // follow take it back, raise it again for the cancel button, and once more for the exit button.
  Back();
  ASSERT_TRUE(Shown("Canvas/ExitGamePopup")) << "nothing closable was open";
  Back();
  EXPECT_FALSE(Shown("Canvas/ExitGamePopup"));
  Back();
  ASSERT_TRUE(Shown("Canvas/ExitGamePopup"));
  Press("Canvas/ExitGamePopup/CancelButton");
  EXPECT_FALSE(Shown("Canvas/ExitGamePopup"));
  // Cancelling must leave no request behind, because the same flag is read again after the exit
  // button, where it has to be true.
  EXPECT_FALSE(platform::Current().App().QuitRequested());
  Back();
  Press("Canvas/ExitGamePopup/ExitButton");
  EXPECT_TRUE(platform::Current().App().QuitRequested());
}

TEST_F(HomeWindowsTest, the_death_popup_stays_until_the_player_chooses) {
  // The popup is open, yet the back key must neither close it nor put the leaving question over
  // it.
  Find("Canvas/DeathPopup")->SetActive(true);
  Back();
  EXPECT_TRUE(Shown("Canvas/DeathPopup"));
  EXPECT_FALSE(Shown("Canvas/ExitGamePopup"));
}

struct ScreenSize {
  const char* what;
  int width, height;
};

class HomeHudLayoutTest : public HomeWindowsTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(HomeHudLayoutTest, every_hud_button_is_on_the_screen_and_apart_from_the_others) {
  // The size changes after the scene has been loaded and laid out, so the frame that follows is
  // needed before the rectangles are read.
  engine.Module<engine::Screen>().SetResolution(GetParam().width, GetParam().height);
  Frames(1, kFrame);
  struct Placed {
    std::string name;
    engine::Rect rect;
  };
  std::vector<Placed> buttons;
  engine::GameObject* hud = Find("Canvas");
  ASSERT_NE(hud, nullptr);
  for (engine::Button* button : hud->GetComponentsInChildren<engine::Button>(false)) {
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << button->gameObject().Name();
    buttons.push_back({button->gameObject().Name(), rect->ScreenRect()});
  }
  // Without a lower bound an empty or nearly empty list would pass both loops below without
  // checking anything.
  ASSERT_GE(buttons.size(), 10u);
  const auto width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const engine::Rect& a = buttons[i].rect;
    // The edges belong to the screen: on a width of 1280 a button at x 1180 that is 100 wide ends
    // at exactly 1280 and still passes.
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= width && a.y + a.height <= height)
        << buttons[i].name << " leaves the screen";
    // Starting at i + 1 compares a pair once and never a button with itself; ten buttons make 45
    // pairs.
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const engine::Rect& b = buttons[j].rect;
      // Being clear along one axis is enough, and touching counts as apart: a button from 0 to 100
      // and one starting at 100 do not overlap.
      const bool apart =
          a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << buttons[i].name << " and " << buttons[j].name << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeHudLayoutTest,
                         ::testing::ValuesIn(std::vector<ScreenSize>{{"window_1280x720", 1280, 720},
                                                                     {"headless_1920x1080", 1920, 1080}}),
                         vorlane::testing::CaseNames([](const ScreenSize& c) { return c.what; }));

}  // namespace
