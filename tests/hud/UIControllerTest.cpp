// The window router on the real messenger: the HUD root, windows opened and closed by message
// (the others closed by their tag), the home's building mode from the building button, the
// developer button, the furniture badge, and what a deactivation takes away.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIController.h"
#include "hud/UIEvent.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "player/CameraController.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

// What a scene binds a button to.
struct RouterTestBell : engine::Component {
  // Exposes Ring by name, which a persistent call needs: it holds the component and method as
  // strings, not as a pointer.
  static void Describe(engine::TypeDescription& t) { t.Method("Ring", &RouterTestBell::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};
ENGINE_REGISTER(RouterTestBell);

// Stands in for the analytics component and only counts: the override does not call the base, so a
// press that opens building mode leaves a number to compare.
class RecordingBuildingAnalytics : public DevToDevVorlane {
 public:
  void BuildingMenuOpen() override { ++opened; }
  int opened = 0;
};

// Given both to the router and, by default, to each window made here, so these windows belong to
// the group that closing the others acts on.
constexpr const char* kTag = "HUDWindow";

// Each test calls Build itself instead of relying on SetUp, because some must pick the scene or
// create objects first. Until Build has run, the pointers below are null.
class UIControllerTest : public vorlane::testing::EngineFixture {
 protected:
  // The scenes are registered with empty loaders, so they differ in name alone and whatever a test
  // finds in them was put there by Build or by the test.
  UIControllerTest() {
    engine.Scenes().Register("Level01", [](engine::Engine&) {});
    engine.Scenes().Register("TestCamp", [](engine::Engine&) {});
  }

  // The home's services, the router with its windows, in the scene of that name.
  void Build(const char* scene = "Level01") {
    // A failed ASSERT returns from Build but not from the test that called it. That is why callers
    // check HasFatalFailure right after, before they use pointers that may still be null.
    ASSERT_TRUE(engine.Scenes().LoadScene(scene));
    engine::GameObject* home = engine.CreateObject("Home");
    building = home->AddComponent<BuildingAssistant>();
    building->gridCont = engine.CreateObject("Grid");
    // The grid starts hidden, so finding it active later shows that building mode turned it on.
    building->gridCont->SetActive(false);
    home->AddComponent<UIAssistant>();
    camera = engine.CreateObject("Main Camera")->AddComponent<CameraController>();
    analytics = engine.CreateObject("Analytics")->AddComponent<RecordingBuildingAnalytics>();
    canvas = engine.CreateObject("Canvas");
    // The canvas stays inactive while the router is added and its fields are filled, so the router
    // first becomes active with its tag, buttons and windows in place. Activating it earlier would
    // let it start with empty fields.
    canvas->SetActive(false);
    router = canvas->AddComponent<UIController>();
    router->windowTag = kTag;
    router->UI = engine.CreateObject("UI", canvas);
    router->buldingBtn = Button("BuildingButton", router->UI.Get());
    // Hidden by hand, so that a visible button after Build is the router's doing and not the state
    // it was created in.
    router->buldingBtn->gameObject().SetActive(false);
    router->furnitureCountMark =
        engine.CreateObject("Badge", &router->buldingBtn->gameObject())->AddComponent<engine::Image>();
    router->furnitureCountText =
        engine.CreateObject("Count", &router->furnitureCountMark->gameObject())->AddComponent<engine::Text>();
    // A marker no badge test can reach by counting, since those counts are 1, 2 and 3. Text that
    // still reads 7 was therefore not rewritten.
    router->furnitureCountText->text = "7";
    router->debugBtn = Button("DebugButton", router->UI.Get());
    router->buildingWnd = Window("BuildingWindow");
    router->confirmBuildingWnd = Window("ConfirmBuildingWindow");
    router->manageBuildingWnd = Window("ManageBuildingWindow");
    router->manageFurnitureWnd = Window("ManageFurnitureWindow");
    router->debugWnd = Window("DebugWindow");
    canvas->SetActive(true);
    Frames(1);
  }
  engine::Button* Button(const char* name, engine::GameObject* parent) {
    return engine.CreateObject(name, parent)->AddComponent<engine::Button>();
  }
  // Creates the window under the canvas, so Build must have got as far as making the canvas. The
  // defaults give a hidden window that carries the router's tag.
  engine::GameObject* Window(const char* name, bool active = false, const char* tag = kTag) {
    engine::GameObject* window = engine.CreateObject(name, canvas);
    window->Tag(tag);
    window->SetActive(active);
    return window;
  }
  platform::Messenger& Messenger() { return platform::Current().Messenger(); }

  platform::fakes::PlatformTestServices services;
  // Filled by Build. The fixture never deletes these; the objects behind them live in the engine.
  BuildingAssistant* building = nullptr;
  CameraController* camera = nullptr;
  RecordingBuildingAnalytics* analytics = nullptr;
  engine::GameObject* canvas = nullptr;
  UIController* router = nullptr;
};

// ---- "OPEN_WINDOW"

struct OpenCase {
  const char* name;
  // When false, a null window is passed to OpenWnd, while the target object still exists and is
  // still checked.
  bool withWindow;
  bool windowShownBefore;
  bool closeOthers;
  // After: the window, two other shown tagged windows, a hidden tagged one, a shown untagged one.
  std::array<bool, 5> shown;
};

// Reading the first row: the hidden target is opened with closeOthers, so it ends shown, A and B
// go from shown to hidden, the hidden one stays hidden, and the untagged one stays shown because
// its tag differs. In the row without a window the target begins hidden and must end so, hence its
// first false.
const OpenCase kOpens[] = {
    {"closing the others hides every shown tagged window but the one opened",
     true,
     false,
     true,
     {true, false, false, false, true}},
    {"a window already shown is not closed as one of the others",
     true,
     true,
     true,
     {true, false, false, false, true}},
    {"no window still closes the others and shows nothing",
     false,
     false,
     true,
     {false, false, false, false, true}},
    {"without closing the others nothing is hidden", true, false, false, {true, true, true, false, true}},
};

class UIControllerOpenTest : public UIControllerTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(UIControllerOpenTest, open_window) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  const OpenCase& c = GetParam();
  engine::GameObject* window = Window("Target", c.windowShownBefore);
  // The order here must match the order of the flags in OpenCase::shown, as the loop below pairs
  // them by index.
  engine::GameObject* const objects[] = {window, Window("A", true), Window("B", true),
                                         Window("Hidden", false), Window("Untagged", true, "Untagged")};
  // The request goes through UIAssistant and not to the router, so the test also covers the
  // message between the two.
  UIAssistant::Instance()->OpenWnd(c.withWindow ? window : nullptr, c.closeOthers);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(objects[i]->ActiveSelf(), c.shown[i]) << objects[i]->Name();
}

INSTANTIATE_TEST_SUITE_P(Windows, UIControllerOpenTest, ::testing::ValuesIn(kOpens),
                         vorlane::testing::CaseNames([](const OpenCase& c) { return std::string(c.name); }));

TEST_F(UIControllerTest, close_window_hides_it_and_a_missing_one_is_nothing) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  engine::GameObject* window = Window("Shown", true);
  // The null close comes while a tagged window is shown, so a handler that took null to mean every
  // window would be caught by the next check.
  UIAssistant::Instance()->CloseWnd(nullptr);
  EXPECT_TRUE(window->ActiveSelf());
  UIAssistant::Instance()->CloseWnd(window);
  EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(UIControllerTest, the_hud_root_and_the_building_windows_follow_their_messages) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  UIAssistant& broker = *UIAssistant::Instance();
  broker.HideUI();
  EXPECT_FALSE(router->UI->ActiveSelf());
  broker.ShowUI();
  EXPECT_TRUE(router->UI->ActiveSelf());
  // Holding the open and close calls as member pointers lets one loop put the three windows
  // through the same steps.
  struct Pair {
    void (UIAssistant::*open)();
    void (UIAssistant::*close)();
    engine::GameObject* window;
  };
  const Pair pairs[] = {
      {&UIAssistant::OpenConfirmBuildingWnd, &UIAssistant::CloseConfirmBuildingWnd,
       router->confirmBuildingWnd.Get()},
      {&UIAssistant::OpenManageBuildingWnd, &UIAssistant::CloseManageBuildingWnd,
       router->manageBuildingWnd.Get()},
      {&UIAssistant::OpenManageFurnitureWnd, &UIAssistant::CloseManageFurnitureWnd,
       router->manageFurnitureWnd.Get()},
  };
  // Shown and tagged, so it would disappear if opening one of these windows also closed the
  // others.
  engine::GameObject* other = Window("Other", true);
  for (const Pair& p : pairs) {
    (broker.*p.open)();
    EXPECT_TRUE(p.window->ActiveSelf()) << p.window->Name();
    EXPECT_TRUE(other->ActiveSelf()) << "opening one closes no other";
    (broker.*p.close)();
    EXPECT_FALSE(p.window->ActiveSelf()) << p.window->Name();
  }
  // Shown by hand because this test covers just the closing message; opening this window is
  // covered by the building button test.
  router->buildingWnd->SetActive(true);
  broker.CloseBuildingWnd();
  EXPECT_FALSE(router->buildingWnd->ActiveSelf());
}

// ---- Building mode

TEST_F(UIControllerTest, the_building_button_enters_building_mode_at_home) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(router->buldingBtn->gameObject().ActiveSelf()) << "shown in the home";
  // Turned true by the HIDE_UI listener if the grid is still inactive when the message arrives. A
  // grid shown before the message would leave it false, which is how the order of the two steps is
  // tested.
  bool rootHiddenFirst = false;
  std::vector<std::string> hints;
  auto hide = Messenger().AddListener<>(UIEvent::HIDE_UI,
                                        [&] { rootHiddenFirst = !building->gridCont->ActiveSelf(); });
  auto hint = Messenger().AddListener<std::string>(UIEvent::UPDATE_BUILDING_HINT,
                                                   [&](const std::string& h) { hints.push_back(h); });
  engine::GameObject* other = Window("Other", true);
  // A category and a blueprint are planted as leftovers of an earlier placement. Without them the
  // checks for an empty state after the press would pass even if nothing had been reset.
  building->autoBuildingType = BuildingInventoryType::BuildingInventoryTypes::Furniture;
  building->currentBlueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();

  router->buldingBtn->Press();
  EXPECT_FALSE(router->UI->ActiveSelf()) << "the HUD root hides";
  EXPECT_TRUE(rootHiddenFirst) << "before the grid shows";
  EXPECT_EQ(building->currentBlueprint, nullptr) << "the placement was reset";
  // The whole list is compared, so this demands exactly one hint update carrying an empty text; a
  // second update would fail too.
  EXPECT_EQ(hints, std::vector<std::string>{""});
  EXPECT_FALSE(building->autoBuildingType.has_value()) << "no category";
  EXPECT_TRUE(router->buildingWnd->ActiveSelf());
  EXPECT_TRUE(other->ActiveSelf()) << "nothing else closes";
  EXPECT_TRUE(building->isBuildingMode);
  EXPECT_TRUE(building->gridCont->ActiveSelf());
  EXPECT_TRUE(camera->isCanUseClick);
  EXPECT_FALSE(camera->isFollowTarget);
  EXPECT_EQ(analytics->opened, 1);
}

TEST_F(UIControllerTest, a_furniture_placement_opens_building_mode_on_the_furniture_at_once) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  // Starts at height 20, so the 30 expected below can only come from a move.
  camera->transform().Position({1, 20, -8});
  auto blueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
  blueprint->constructionType = ConstructionTypes::Furniture;
  building->AutoBuildFurniture(blueprint);
  EXPECT_EQ(building->autoBuildingType, BuildingInventoryType::BuildingInventoryTypes::Furniture);
  EXPECT_TRUE(building->isBuildingMode);
  EXPECT_TRUE(router->buildingWnd->ActiveSelf());
  // No frame runs between AutoBuildFurniture and this check, so a camera that glided to the
  // building view over several frames would still be short of 30.
  EXPECT_FLOAT_EQ(camera->transform().Position().y, 30) << "the building view at once";
}

TEST_F(UIControllerTest, the_developer_button_opens_the_developer_window) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  // A shown, tagged window that must survive, which proves the developer window opens without
  // closing the others.
  engine::GameObject* other = Window("Other", true);
  router->debugBtn->Press();
  EXPECT_TRUE(router->debugWnd->ActiveSelf());
  EXPECT_TRUE(other->ActiveSelf());
}

struct SceneCase {
  const char* scene;
  bool buttonShown;
};

class UIControllerSceneTest : public UIControllerTest, public ::testing::WithParamInterface<SceneCase> {};

// Build leaves the button hidden before the router wakes, so Level01 needs the router to show it,
// while TestCamp needs the router to leave it hidden.
TEST_P(UIControllerSceneTest, the_building_button_shows_only_at_home) {
  Build(GetParam().scene);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(router->buldingBtn->gameObject().ActiveSelf(), GetParam().buttonShown);
}

INSTANTIATE_TEST_SUITE_P(Scenes, UIControllerSceneTest,
                         ::testing::ValuesIn(std::vector<SceneCase>{{"Level01", true}, {"TestCamp", false}}),
                         vorlane::testing::CaseNames([](const SceneCase& c) {
                           return std::string(c.scene);
                         }));

// ---- Deactivation

TEST_F(UIControllerTest, a_deactivated_router_lets_go_of_its_own_handlers_only) {
  Build();
  ASSERT_FALSE(HasFatalFailure());
  auto* bell = engine.CreateObject("Bell")->AddComponent<RouterTestBell>();
  // Imitates a call bound in the scene data: the target object plus the component and method
  // names, matching what RouterTestBell describes and registers.
  engine::PersistentCall bound;
  bound.target = &bell->gameObject();
  bound.component = "RouterTestBell";
  bound.method = "Ring";
  router->buldingBtn->onClick.persistent.push_back(bound);
  int otherClicks = 0;
  // Kept in a named variable because the connection is scoped: dropping the result would
  // disconnect the listener before the first press.
  engine::ScopedConnection other = router->buldingBtn->onClick.AddListener([&] { ++otherClicks; });

  // Disables the router component alone. The button and the HUD root stay active, so the press
  // below still reaches the other listeners.
  router->Enabled(false);
  router->buldingBtn->Press();
  EXPECT_EQ(bell->rings, 1) << "the call bound in the scene";
  EXPECT_EQ(otherClicks, 1) << "another listener";
  EXPECT_FALSE(building->isBuildingMode) << "the router no longer hears the button";
  // Hidden by hand first, so a router still listening would betray itself by showing the root
  // again on ShowUI.
  router->UI->SetActive(false);
  UIAssistant::Instance()->ShowUI();
  EXPECT_FALSE(router->UI->ActiveSelf()) << "nor the messages";

  router->UI->SetActive(true);
  router->Enabled(true);
  router->buldingBtn->Press();
  EXPECT_EQ(bell->rings, 2);
  EXPECT_EQ(otherClicks, 2);
  EXPECT_TRUE(building->isBuildingMode) << "active again, it hears the button";
  // The press made while the router was disabled added nothing, so the second press accounts for
  // the single count. A handler connected twice on enabling would give 2.
  EXPECT_EQ(analytics->opened, 1) << "once: no handler was added twice";
}

// ---- The furniture badge

class UIControllerBadgeTest : public UIControllerTest {
 protected:
  // Runs before Build, which loads a scene, so the managers are marked to survive that load. The
  // database is assigned before InventoryManager is added and before the blueprints are read.
  UIControllerBadgeTest() {
    engine::GameObject* managers = engine.CreateObject("Managers");
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database =
        vorlane::testing::LoadShippedItemDatabase();
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    // Takes the first blueprint whose first result has an item, skipping null blueprints and empty
    // results. If none qualifies, furniture stays null, and the tests assert on it before going
    // on.
    for (const auto& blueprint : Velkin::Pallimor::InventoryManager::GetFurnitureBlueprints()) {
      if (blueprint && !blueprint->resultItems.empty() && blueprint->resultItems.front().item) {
        furniture = blueprint->resultItems.front().item;
        break;
      }
    }
  }
  // The player's bag, made before the router so that it is the first loot-to collection.
  void Bag() {
    // Must be called before Build: the holder is kept across the scene load, and the bag is then
    // already registered when the router wakes.
    engine::GameObject* holder = engine.CreateObject("Inventory");
    engine.KeepAcrossScenes(*holder);
    bag = holder->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    bag->collectionName = "Inventory";
    // Six slots, enough for slots 0 and 3 used below and for the piece added after them.
    bag->Resize(6, false);
    Velkin::Pallimor::InventoryManager::AddInventoryCollection(bag, 50);
  }
  // Hands out a fresh clone on each call, so two slots never share one item object. Dereferences
  // furniture, which must not be null.
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Piece() { return furniture->Clone(); }

  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> furniture;
  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
};

TEST_F(UIControllerBadgeTest, the_badge_counts_the_slots_holding_furniture_and_hides_at_none) {
  ASSERT_NE(furniture, nullptr) << "the database has a furniture blueprint";
  Bag();
  Build();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(router->furnitureCountMark->gameObject().ActiveSelf()) << "none held";
  // With nothing held the badge is hidden but its text is not rewritten to 0.
  EXPECT_EQ(router->furnitureCountText->text, "7") << "the text keeps its value";

  ASSERT_TRUE(bag->SetItem(0, Piece()));
  ASSERT_TRUE(bag->SetItem(3, Piece()));
  // Refreshed by hand after SetItem. AddItem and RemoveItem further down get no such call, so
  // there the badge has to follow the collection by itself.
  router->UpdateFurnitureCountInformation();
  EXPECT_TRUE(router->furnitureCountMark->gameObject().ActiveSelf());
  EXPECT_EQ(router->furnitureCountText->text, "2") << "one per slot";

  ASSERT_TRUE(bag->AddItem(Piece()));
  EXPECT_EQ(router->furnitureCountText->text, "3") << "an added piece refreshes the badge";
  // Three slots hold a piece and two pieces are removed by ID, which leaves one slot and the text
  // 1.
  EXPECT_EQ(bag->RemoveItem(furniture->ID(), 2), 2u);
  EXPECT_EQ(router->furnitureCountText->text, "1") << "so does a removed one";
}

TEST_F(UIControllerBadgeTest, without_the_building_service_the_badge_stays_as_laid_out) {
  ASSERT_NE(furniture, nullptr);
  Bag();
  Build();
  ASSERT_FALSE(HasFatalFailure());
  // One piece is held, so a count made in spite of the missing service would show the badge with 1
  // instead of leaving it hidden with 7.
  ASSERT_TRUE(bag->SetItem(0, Piece()));
  // Removes the whole home object, so the UIAssistant on it goes as well as the building service.
  // The frame after it lets the removal take effect; building must not be used from then on.
  engine::Remove(&building->gameObject());
  Frames(1);
  // Hidden again after the removal, so the check below tests the refresh alone and not what an
  // earlier one left.
  router->furnitureCountMark->gameObject().SetActive(false);
  router->UpdateFurnitureCountInformation();
  EXPECT_FALSE(router->furnitureCountMark->gameObject().ActiveSelf());
  EXPECT_EQ(router->furnitureCountText->text, "7");
}

}  // namespace
