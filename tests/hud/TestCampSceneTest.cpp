// The test camp played from its scene file through the HUD's real widgets: the shipped HUD
// canvas, the player from its template, the inventory window with its grid, the pocket and the
// character collection, and a radiation zone. Buttons are pressed as a touch would press them, the
// joystick walks the player, and the saves go to the SQLite store in a temporary folder. The
// player also dies there, comes back by drone, dies again and goes home to "Level01", where the
// window router enters and leaves the building mode.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "building/manager/BuildingAssistant.h"
#include "characters/BaseMovementController.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/FloatingTextMy.h"
#include "hud/Status.h"
#include "hud/TinctureItem.h"
#include "hud/UIController.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/ConsumableInventoryItem.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "player/CameraController.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/HoldStick.h"
#include "support/PlatformSqliteServices.h"
#include "support/ShippedContent.h"
#include "support/StoreFileProbe.h"

namespace {

using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemManager;

// Plays the test camp as a whole, from scene file to HUD, store file and home. The constructor
// sets up what outlives a scene, and Load then brings in the camp and looks up its parts, so a
// test may change the saved state between the two. Tests act through buttons, the stick, stats and
// damage, step frames and read the widgets. Pointers taken by Load belong to the camp: once
// another scene is loaded they must be fetched again, while `game` lives on the kept managers. The
// step is a thirtieth of a second, so 30 frames make one second.
constexpr float kCampFrame = 1.0f / 30;

// A shipped stimulant whose bonus is a flat 10 %: the shipped ones scale a stat whose base is 0.
class FlatTincture : public Velkin::Pallimor::ConsumableInventoryItem {
 public:
  // Copies the shipped item and turns its factors into flat bonuses on the copy. A factor on a
  // base of 0 stays 0, so the buff would show nothing to check; a flat 10 raises the stat to 10,
  // which the slot shows as "+ 10%". Decorators that are flat already keep their value.
  explicit FlatTincture(const Velkin::Pallimor::ConsumableInventoryItem& shipped)
      : ConsumableInventoryItem(shipped) {
    for (auto& decorator : _stats) {
      if (!decorator.isFactor) continue;
      decorator.isFactor = false;
      decorator.floatValue(10);
    }
  }
};

class TestCampSceneTest : public vorlane::testing::EngineFixture {
 protected:
  // The platform services are a member of this class and so are built before this body, which
  // reads them through platform::Current().
  TestCampSceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    // Real path finding, because the player has to walk across the camp's ground.
    engine.Module<engine::NavigationService>().UseDetour();
    // What the start-up road brings before any location: the game state and the item managers.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // Loading a scene removes the objects of the one before. Without this call the managers, and
    // `game` with them, would be gone as soon as the camp loads.
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<InventoryManager>();
    game = managers->AddComponent<GameManager>();
  }

  // A failed ASSERT leaves just this function and not the test that called it. That is why the
  // tests check HasFatalFailure straight after it, before they use any of the pointers set here.
  void Load() {
    ASSERT_TRUE(engine.Scenes().LoadScene("TestCamp"));
    // The database is looked up only after the scene is loaded, and the items used by the tests
    // come out of it.
    auto database = ItemManager::instance()->database;
    ASSERT_NE(database, nullptr);
    // The player's stats, its collections and the character window's wearer come from the scene.
    player = engine::GameObject::Find("Player")->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    ASSERT_TRUE(player->stats.ContainsStat("Player", "Health"));
    character = engine::GameObject::Find("CharacterWindow")->GetComponent<Velkin::Pallimor::CharacterUI>();
    ASSERT_EQ(character->character(), player);
    inventory =
        engine::GameObject::Find("InventoryWindow")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    skillbar = engine::GameObject::Find("Skillbar")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    window = Tessaro::Inventory::InventoryWindow::Instance();
    ASSERT_NE(window, nullptr);
    // The window and the collection sit on one object, so hiding the window found through
    // `inventory` closes the bag itself.
    ASSERT_EQ(&window->gameObject(), &inventory->gameObject());
    // One frame lets the components of the new scene start before the HUD is fetched.
    Frames(1, kCampFrame);
    hud = Status::Instance();
    ASSERT_NE(hud, nullptr);
  }

  // Presses the button and runs a frame, so a caller sees the HUD after it has had time to react.
  // A missing button fails the test but returns only from here.
  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
    Frames(1, kCampFrame);
  }
  // Holds the stick until `arrived` holds, at most `limit` frames.
  template <class P>
  bool Walk(float vertical, float horizontal, P&& arrived, int limit = 300) {
    // Gives true if the condition came to hold in time. The default of 300 frames is 10 s of
    // walking, so a player who is stuck ends the wait instead of hanging the test.
    return vorlane::testing::HoldStick(engine, vertical, horizontal, std::forward<P>(arrived), limit,
                                       kCampFrame);
  }
  // Fills the first slot of the skillbar, the one the pocket button uses. The item is cloned
  // before its stack size is set, so the entry in the database keeps its own.
  void Pocket(ItemName name, std::uint32_t count) {
    auto item = ItemManager::instance()->database->Item(name)->Clone();
    item->currentStackSize(count);
    ASSERT_TRUE(skillbar->SetItem(0, item));
  }
  // Looks the stat up at each call and does not check the result, so the name has to exist in the
  // "Player" category.
  Velkin::Pallimor::Stat& PlayerStat(const std::string& name) { return *player->stats.Get("Player", name); }
  // The component's object must carry a UIWindow; there is no check for a missing one.
  Velkin::General::UI::UIWindow& WindowOf(const engine::Component& c) {
    return *c.gameObject().GetComponent<Velkin::General::UI::UIWindow>();
  }
  // Searched by name at each call, so it finds the bar of the scene that is loaded at that moment.
  engine::Slider* RadiationBar() {
    return engine::GameObject::Find("SliderRadiation")->GetComponent<engine::Slider>();
  }

  // Keeps the saves in a real SQLite file, which lets a test read back what was written without
  // going through the game.
  platform::fakes::PlatformSqliteServices services;
  GameManager* game = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  Velkin::Pallimor::ItemCollectionBase* inventory = nullptr;
  Velkin::Pallimor::ItemCollectionBase* skillbar = nullptr;
  Velkin::Pallimor::CharacterUI* character = nullptr;
  Tessaro::Inventory::InventoryWindow* window = nullptr;
  Status* hud = nullptr;
};

TEST_F(TestCampSceneTest, the_hud_shows_the_players_numbers_on_the_canvas) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(hud->gameObject().Name(), "Canvas");
  EXPECT_EQ(hud->textHp->text, "100/100");
  EXPECT_FLOAT_EQ(hud->sliderHp->Value(), 1);
  EXPECT_EQ(hud->LVLText->text, "Level 1");
  EXPECT_FALSE(hud->IsEnemyTargetVisible());
  EXPECT_EQ(hud->ShopCounter->GetComponent<engine::Text>()->text, "2") << "the first two free-food mails";
  EXPECT_EQ(hud->ItemInfoShowPool.size(), Status::kPoolSize);
  EXPECT_EQ(hud->EXPInfoShowPool.size(), Status::kPoolSize);
  // The label is inactive here, so the search has to take in inactive children; otherwise it would
  // find nothing to check.
  EXPECT_FALSE(
      RadiationBar()->gameObject().GetComponentInChildren<engine::Text>(true)->gameObject().ActiveSelf())
      << "no radiation, no label";
}

TEST_F(TestCampSceneTest, walking_into_the_radiation_zone_fills_the_bar_and_hurts_by_the_rise) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  // The walk stops at the first rise, so exactly one dose of 10 has been taken. Walking on could
  // add another, and the exact values below would no longer hold.
  ASSERT_TRUE(Walk(0, 1, [&] { return game->radiation() > 0; })) << "the player reaches the zone";
  EXPECT_FLOAT_EQ(game->radiation(), 10);
  EXPECT_FLOAT_EQ(RadiationBar()->Value(), 0.1f);
  EXPECT_TRUE(
      RadiationBar()->gameObject().GetComponentInChildren<engine::Text>(true)->gameObject().ActiveSelf())
      << "the label shows while there is radiation";
  EXPECT_FLOAT_EQ(game->HP(), 90) << "a rise of 10 deals 10";
  EXPECT_EQ(hud->textHp->text, "90/100");
  EXPECT_FLOAT_EQ(hud->sliderHp->Value(), 0.9f);
}

TEST_F(TestCampSceneTest, food_from_the_pocket_while_the_bag_is_open_takes_the_hungry_line_away) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  // The line waits while the bag is open.
  Press(hud->BagButton);
  ASSERT_TRUE(WindowOf(*inventory).isVisible());
  EXPECT_TRUE(WindowOf(*character).isVisible());
  // Changes the player's stat itself and not the HUD, so the line is queued only if the change
  // travels from the stat to the HUD. 15 is under the limit of 20.
  PlayerStat("Hunger").SetCurrentValueRaw(15, true);
  Frames(10, kCampFrame);
  EXPECT_EQ(hud->StateHeroText->text, "") << "nothing shows over the open bag";
  ASSERT_EQ(hud->StateHeroList.size(), 1u);

  // Two crackers, so that one is left after the press; the count is blank for a single item.
  Pocket(ItemName::Food_Crackers, 2);
  Press(hud->PocketButton);
  EXPECT_GT(game->hunger(), 20) << "hunger rises";
  EXPECT_EQ(hud->PocketCount->text, "") << "one left shows no count";
  EXPECT_TRUE(hud->StateHeroList.empty()) << "the hungry line leaves the queue";
  WindowOf(*inventory).Hide();
  // The bag is closed now, so nothing but the empty queue keeps the line from showing.
  Frames(10, kCampFrame);
  EXPECT_EQ(hud->StateHeroText->text, "") << "and never shows";

  // Hungry again with the bag closed: the line shows its icon and text.
  PlayerStat("Hunger").SetCurrentValueRaw(10, true);
  Frames(2, kCampFrame);
  EXPECT_EQ(hud->StateHeroText->text, "Can arrange snack ? ");
  EXPECT_EQ(hud->StateHeroIcon->sprite, hud->SpriteHeroHungry);
}

TEST_F(TestCampSceneTest, a_tincture_from_the_pocket_counts_down_on_its_slot_and_expires) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  auto shipped = ItemManager::instance()->database->Item(ItemName::Heal_RedStimulants)->Clone();
  auto tincture = std::make_shared<FlatTincture>(
      dynamic_cast<const Velkin::Pallimor::ConsumableInventoryItem&>(*shipped));
  // Placed by hand, since Pocket takes its items from the database and would give the shipped one
  // with its factor.
  ASSERT_TRUE(skillbar->SetItem(0, tincture));
  Press(hud->PocketButton);
  ASSERT_GT(game->resistanceDamage, 0) << "the buff began";
  // The icon is the item's own number, which tells the slot which stimulant is at work.
  EXPECT_EQ(game->resistanceDamageIcon, static_cast<std::int32_t>(ItemName::Heal_RedStimulants));
  ASSERT_TRUE(hud->tinctureItem_0->ActiveSelf()) << "the resistance slot shows";
  auto* slot = hud->tinctureItem_0->GetComponent<TinctureItem>();
  EXPECT_EQ(slot->timer->text, "05:00") << "the whole 300 s of the stimulant";
  EXPECT_EQ(slot->parameter->text, "+ 10%");
  EXPECT_FALSE(hud->tinctureItem_1->ActiveSelf());

  // 480 frames of 0.25 s are 120 s, and 300 less 120 leaves 180 s, or "03:00". A quarter of a
  // second has an exact binary value, so the sum does not drift, and the long step saves thousands
  // of frames.
  Frames(480, 0.25f);  // two minutes
  EXPECT_EQ(slot->timer->text, "03:00") << "three minutes left";
  EXPECT_TRUE(hud->tinctureItem_0->ActiveSelf());

  // Another 200 s, 20 more than the buff has left.
  Frames(800, 0.25f);
  EXPECT_FALSE(hud->tinctureItem_0->ActiveSelf()) << "the slot hides at the end";
  // The end of the buff puts its amount and date back to 0 and its icon to -1, and takes the bonus
  // off the stat as well. A leftover here would make the buff look as if it were still running.
  EXPECT_FLOAT_EQ(game->resistanceDamage, 0);
  EXPECT_EQ(game->resistanceDamageDate, 0);
  EXPECT_EQ(game->resistanceDamageIcon, -1);
  EXPECT_FLOAT_EQ(PlayerStat("Resistance Damage").currentValue(), 0);
}

TEST_F(TestCampSceneTest, experience_worth_a_level_fills_the_bar_renames_the_level_and_shows_the_points) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  const std::int32_t pointsBefore = game->points();
  // Level 1 costs 500, so a gain of 600 leaves 100 at level 2, where the next level costs 600.
  game->AddExperience(600);
  Frames(2, kCampFrame);
  EXPECT_EQ(game->LVL(), 2);
  EXPECT_EQ(game->Experience(), 100);
  EXPECT_FLOAT_EQ(hud->ExperienceSlider->Value(), 100.0f / 600.0f);
  EXPECT_EQ(hud->LVLText->text, "Level 2");
  EXPECT_TRUE(hud->ResearchPointsbackground->Enabled());
  EXPECT_EQ(hud->ResearchPoints->text, std::to_string(game->points()));
  EXPECT_GT(game->points(), pointsBefore) << "the new level grants points";
  bool popped = false;
  // Looks through the whole pool, so the test does not depend on which row was used. The row shows
  // the full gain of 600, not the 100 left after the new level.
  for (const auto& row : hud->EXPInfoShowPool)
    popped = popped || (row->gameObject().ActiveSelf() && row->damageText->text == "+600 EXP");
  EXPECT_TRUE(popped) << "the experience pop-up row shows the gain";
}

TEST_F(TestCampSceneTest, closing_the_bag_writes_the_collections_to_the_store_file) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  Press(hud->BagButton);
  auto water = ItemManager::instance()->database->Item(ItemName::Food_Water)->Clone();
  water->currentStackSize(3);
  ASSERT_TRUE(inventory->AddItem(water));
  // The store is read right after this call with no frame in between, so the collections have to
  // be written while the window closes.
  WindowOf(*inventory).Hide();
  const auto stored = vorlane::testing::StoredText(services.File(), "Collection_Inventory");
  ASSERT_TRUE(stored.has_value());
  // The "&" closes the number, so an item whose number merely begins with 5 does not match.
  EXPECT_NE(stored->find("ID=5&"), std::string::npos) << *stored;
  EXPECT_NE(stored->find("amount=3"), std::string::npos) << *stored;
}

// The death and the way back, through the shipped HUD's death popup: revived by a drone while a
// revive is left, the store on its medicine once none is, then home, where the router enters
// and leaves building mode.
TEST_F(TestCampSceneTest, a_death_in_the_camp_a_revival_a_second_death_and_the_way_home) {
  // The location and the single revive are set before the scene loads, so the camp starts with
  // both in place.
  game->CurrentLocation = "TestCamp";
  game->SaveReanimator(1);
  Load();
  ASSERT_FALSE(HasFatalFailure());
  auto* music = engine::GameObject::Find("BackgroundMusic")->GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  // Waits up to 8 s for the music to reach full volume. Only then does the silence after the death
  // show a change.
  ASSERT_TRUE(FramesUntil([&] { return music->volume == 1; }, 8 * 30, kCampFrame)) << "the music has risen";
  auto* controller = PlayerMainCharacterController::Instance();
  ASSERT_NE(controller, nullptr);
  // Reads the state anew at each call, so it can serve as a condition to wait on.
  const auto dead = [&] {
    return controller->MovementController()->State == BaseMovementController::CharacterState::Dead;
  };
  engine::GameObject& popup = *hud->deathPopUp;
  const auto popupText = [&](const char* name) {
    return popup.FindChild(name)->GetComponent<engine::Text>()->text;
  };
  // Presses a popup button from inside a running frame, through a probe object, and not between
  // two frames as Press does. The popup's buttons revive the player or change the scene, so they
  // are tried at the point where a touch would arrive.
  const auto pressInFrame = [&](const char* path) {
    engine::GameObject* object = popup.FindChild(path);
    ASSERT_NE(object, nullptr) << path;
    auto* probe = engine.CreateObject("Probe")->AddComponent<vorlane::testing::FrameProbe>();
    probe->act = [object] { object->GetComponent<engine::Button>()->Press(); };
    Frames(1, kCampFrame);
  };

  // A life of an hour, two minutes and three seconds ends in the camp.
  game->dateLiveInGame(platform::Current().Clock().LocalNow() - std::chrono::seconds(3723));
  // Far more than the 100 points of health, so one hit kills.
  controller->TakeDamage(1000, DamageType::Hit);
  ASSERT_TRUE(dead());
  EXPECT_TRUE(PlayerPrefsX::GetBool("Die"));
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("LocationSaveTestCamp")) << "the camp was saved with the corpse";
  Frames(72, kCampFrame);  // 2.4 s
  EXPECT_FALSE(popup.ActiveSelf());
  // 78 frames in all make 2.6 s. The popup is due after 2.5 s, so the two checks stand 0.1 s on
  // either side of it.
  Frames(6, kCampFrame);
  ASSERT_TRUE(popup.ActiveSelf()) << "2.5 s after the death";
  EXPECT_EQ(popupText("aliverecTextTime"), "1 h 2 m 3 s");
  EXPECT_EQ(popupText("HelpTextReanimate"), "Revives left: 1");
  EXPECT_FLOAT_EQ(music->volume, 0) << "the music falls silent";
  const glm::vec3 fallen = controller->transform().Position();
  // The distance on the ground from the point x = 6, z = -6; the height is left out.
  EXPECT_LT(std::hypot(fallen.x - 6, fallen.z + 6), 0.3f) << "at the revival point";

  // Revived by the drone: the music comes back.
  pressInFrame("ReanimateButton");
  EXPECT_FALSE(popup.ActiveSelf());
  // The revive is spent when the button is pressed, while the player still lies dead and the drone
  // is on its way.
  EXPECT_EQ(game->reanimator(), 0);
  EXPECT_FLOAT_EQ(music->volume, 1);
  // The drone needs time to arrive, so the test waits up to 8 s for the state to leave Dead.
  ASSERT_TRUE(FramesUntil([&] { return !dead(); }, 30 * 8, kCampFrame)) << "the drone revives the player";
  EXPECT_FLOAT_EQ(game->HP(), 100);
  EXPECT_FALSE(PlayerPrefsX::GetBool("Die"));

  // Dead again with no revive left: the store opens on its medicine.
  controller->TakeDamage(1000, DamageType::Hit);
  // 80 frames are about 2.7 s, past the popup's delay of 2.5 s.
  Frames(80, kCampFrame);
  ASSERT_TRUE(popup.ActiveSelf());
  // Checks only that the text begins with "0 m ". A life shorter than an hour has no hour part,
  // and the seconds are left open.
  EXPECT_EQ(popupText("aliverecTextTime").rfind("0 m ", 0), 0u) << "a new life began at the last death";
  EXPECT_EQ(popupText("HelpTextReanimate"), "Revives left: 0");
  // The same button as before, but with no revive left it opens the store; the player stays dead
  // and the popup stays up.
  pressInFrame("ReanimateButton");
  engine::GameObject* storeObject = engine::GameObject::Find("StoreMain");
  ASSERT_NE(storeObject, nullptr);
  EXPECT_EQ(storeObject->GetComponentInChildren<Store>(true)->currentCategory, 5) << "medicine";
  EXPECT_TRUE(popup.ActiveSelf()) << "the popup waits";
  EXPECT_TRUE(dead());

  // Home: straight to "Level01" with full values; the home's saver clears "Die".
  std::vector<std::string> loaded;
  engine::ScopedConnection listening =
      engine.Scenes().SceneLoaded.Connect([&](const engine::Scene& s) { loaded.push_back(s.name); });
  pressInFrame("HomeButton");
  // Exactly one load: the way home passes through no other scene.
  EXPECT_EQ(loaded, std::vector<std::string>{"Level01"});
  ASSERT_EQ(engine.Scenes().ActiveScene().name, "Level01");
  EXPECT_FLOAT_EQ(game->HP(), 100);
  EXPECT_FLOAT_EQ(game->hunger(), 100);
  EXPECT_FLOAT_EQ(game->water(), 100);
  EXPECT_FLOAT_EQ(game->radiation(), 0);
  EXPECT_EQ(game->CurrentLocation, "Level01");
  EXPECT_EQ(game->difficulty, DifficultyType::None);
  EXPECT_FALSE(PlayerPrefsX::GetBool("Die")) << "cleared by the home's location saver";

  // At home the building button enters building mode; the settings button leaves it.
  Frames(1, kCampFrame);
  Status* home = Status::Instance();
  ASSERT_NE(home, nullptr);
  auto* router = home->gameObject().GetComponent<UIController>();
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(router->buldingBtn->gameObject().ActiveInHierarchy()) << "shown at home";
  BuildingAssistant* building = BuildingAssistant::Instance();
  ASSERT_NE(building, nullptr);
  // The building mode moves the home's own location camera.
  CameraController* camera = CameraController::Instance();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().Tag(), "MainCamera");
  Press(router->buldingBtn);
  EXPECT_FALSE(router->UI->ActiveSelf()) << "the HUD root hides";
  EXPECT_TRUE(router->buildingWnd->ActiveSelf());
  EXPECT_TRUE(building->isBuildingMode);
  // The grid is checked before it is used, both here and after the mode has ended.
  ASSERT_TRUE(building->gridCont);
  EXPECT_TRUE(building->gridCont->ActiveSelf()) << "the grid shows";
  EXPECT_FALSE(camera->isFollowTarget) << "the camera is in building mode";
  EXPECT_TRUE(camera->isCanUseClick);
  // One press does two things: it ends the building mode and opens the settings panel, which is
  // checked last.
  Press(home->SettingsBtn);
  EXPECT_FALSE(building->isBuildingMode);
  EXPECT_FALSE(building->gridCont->ActiveSelf());
  EXPECT_FALSE(router->buildingWnd->ActiveSelf());
  // Clicks are switched off at once, but the camera follows its target again only after gliding
  // back, so the next check allows it up to 30 frames, one second.
  EXPECT_FALSE(camera->isCanUseClick);
  EXPECT_TRUE(FramesUntil([&] { return camera->isFollowTarget; }, 30, kCampFrame))
      << "the camera glides back";
  EXPECT_TRUE(router->UI->ActiveSelf()) << "\"SHOW_UI\" brings the HUD back";
  EXPECT_TRUE(home->SettingsPanel->ActiveSelf());
}

}  // namespace
