// The death and revival flow on the shipped HUD: the life-time text written at the death, the
// popup with its revive help, the revival by drone or the store, and the return home.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationService.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/CameraController.h"
#include "player/DroneController.h"
#include "quests/Quest.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// Stands in for the analytics and overrides three of its reports without calling the base. It
// keeps the texts and counts the taps, so a test can see a report that came twice as well as one
// that is missing.
class RecordingDeathAnalytics : public DevToDevVorlane {
 public:
  void Death(const std::string& aliveTime) override { deaths.push_back(aliveTime); }
  void ReanimateTap() override { ++reanimateTaps; }
  void ResurrectTap() override { ++resurrectTaps; }
  std::vector<std::string> deaths;
  int reanimateTaps = 0;
  int resurrectTaps = 0;
};

// Counts the deletions asked for and does not call the base, so the quest data is not touched by
// the count.
class RecordingQuest : public Quest {
 public:
  void QuestDelete() override { ++deleted; }
  int deleted = 0;
};

// Builds the world around the HUD template from the content folder. The services member is
// constructed before the constructor body runs, and the body already goes through
// platform::Current().
class StatusDeathTest : public vorlane::testing::EngineFixture {
 protected:
  // The order matters: the localisation, the game state, the analytics, the music object and the
  // player exist before the HUD is instantiated, so the HUD finds them from its first frame.
  StatusDeathTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    platform::Current().Localisation().LoadFolder((Content() / "localisation").string());
    engine::GameObject* kept = engine.CreateObject("Kept");
    // The return home loads another scene and the test reads game, analytics and quests
    // afterwards. Without this the raw pointers to them could dangle.
    engine.KeepAcrossScenes(*kept);
    game = kept->AddComponent<GameManager>();
    analytics = kept->AddComponent<RecordingDeathAnalytics>();
    engine::GameObject* musicObject = engine.CreateObject("BackgroundMusic");
    music = musicObject->AddComponent<engine::AudioSource>();
    vorlane::testing::PlayerRigSettings settings;
    // This start is the position that the test without a revival point expects unchanged.
    settings.position = {3, 0, 4};
    rig = vorlane::testing::MakePlayer(engine, settings);
    engine::GameObject* canvas = engine.Templates().Instantiate("UI/HUD");
    // A constructor cannot use the ASSERT macros, because they return from the function. The
    // failure is recorded here, and the tests that use hud begin with an ASSERT_NE on it.
    EXPECT_NE(canvas, nullptr);
    Frames(1);
    hud = Status::Instance();
    EXPECT_NE(hud, nullptr);
    // A quest manager that counts what it is asked stands in for the HUD's own.
    if (canvas != nullptr) engine::Remove(canvas->GetComponent<Quest>());
    Frames(1);
    // The counter sits on the kept object and not on the canvas, so its count can still be read
    // after the home scene has loaded.
    quests = kept->AddComponent<RecordingQuest>();
  }
  static std::filesystem::path Content() { return std::filesystem::path(VORLANE_SOURCE_DIR) / "content"; }
  // Dereferences hud and its popup without a check, so a test must have asserted hud first.
  engine::GameObject& Popup() { return *hud->deathPopUp; }
  // Finds a child of the popup by name and reads its text. A missing child or Text component gives
  // a marker such as "<no HelpTextReanimate>", so the comparison fails with a readable message
  // where a null pointer would end the run.
  std::string PopupText(const char* name) {
    engine::GameObject* child = Popup().FindChild(name);
    auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no " + std::string(name) + ">";
  }
  // Reads the platform clock that the services provide, so expected dates are built from the same
  // source as the dates under test.
  static platform::DateTime Now() { return platform::Current().Clock().LocalNow(); }
  std::vector<DroneController*> Drones() { return engine.FindObjectsOfType<DroneController>(); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
  RecordingDeathAnalytics* analytics = nullptr;
  RecordingQuest* quests = nullptr;
  engine::AudioSource* music = nullptr;
  vorlane::testing::PlayerRig rig;
  Status* hud = nullptr;
};

// ---- The life time written at the death

struct LifeCase {
  const char* name;
  // How long ago the life began. A negative span puts the start after the present moment.
  platform::TickSpan life;
  const char* text;
};

// Days and hours are written when they are not zero, while minutes and seconds appear in every
// row. So 24 h 5 m 7 s leaves the hours out and reads "1 d 5 m 7 s", and 71 h 59 m 59 s splits
// into 2 days and 23 hours.
const LifeCase kLives[] = {
    {"under an hour", minutes(42) + seconds(3), "42 m 3 s"},
    {"exactly two hours", hours(2), "2 h 0 m 0 s"},
    {"a day five minutes and seven seconds", hours(24) + minutes(5) + seconds(7), "1 d 5 m 7 s"},
    {"a day and three hours", hours(27), "1 d 3 h 0 m 0 s"},
    {"nearly three days", hours(71) + minutes(59) + seconds(59), "2 d 23 h 59 m 59 s"},
    {"parts of a second are dropped", seconds(59) + milliseconds(900), "0 m 59 s"},
    {"no time at all", platform::TickSpan(0), "0 m 0 s"},
    {"a start later than now counts as none", -hours(3) - minutes(2), "0 m 0 s"},
};

class StatusLifeTimeTest : public StatusDeathTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(StatusLifeTimeTest, the_death_writes_the_life_on_the_popup_and_starts_the_next_one) {
  ASSERT_NE(hud, nullptr);
  const LifeCase& c = GetParam();
  // Read once, so the start set below and the date expected after the death rest on the same
  // moment.
  const platform::DateTime now = Now();
  // With an argument dateLiveInGame sets the start of the life, without one it reads it. For the
  // first row the start lies 42 m 3 s back.
  game->dateLiveInGame(now - c.life);
  hud->SaveAfterDeath();
  EXPECT_EQ(PopupText("aliverecTextTime"), c.text);
  // Comparing the whole list also fails when the death is reported a second time.
  EXPECT_EQ(analytics->deaths, std::vector<std::string>{c.text}) << "reported as the alive time";
  EXPECT_EQ(game->dateLiveInGame(), now) << "the next life starts at the death";
  EXPECT_TRUE(PlayerPrefsX::GetBool("Die"));
}

// googletest allows no spaces in a test name, so the readable row names go through CaseNames.
INSTANTIATE_TEST_SUITE_P(Lives, StatusLifeTimeTest, ::testing::ValuesIn(kLives),
                         vorlane::testing::CaseNames([](const LifeCase& c) { return std::string(c.name); }));

TEST_F(StatusDeathTest,
       the_death_saves_the_containers_then_drops_what_the_player_carried_and_saves_the_location) {
  ASSERT_NE(hud, nullptr);
  engine.CreateObject("InventoryMain");
  // Makes an object with a named collection and a saver beside it. The collection name becomes the
  // end of the preference key: "Chest" is looked up below as "Collection_Chest".
  const auto holder = [&](const char* object, const char* collection) {
    engine::GameObject* o = engine.CreateObject(object);
    o->AddComponent<Velkin::Pallimor::ItemCollectionBase>()->collectionName = collection;
    o->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  };
  holder("InventoryWindow", "Inventory");
  holder("Skillbar", "Skillbar");
  holder("Chest", "Chest");
  // The location's name ends its save key, hence "LocationSaveTestCamp" in the last check. It is
  // set before the saver is created and has its first frame.
  game->CurrentLocation = "TestCamp";
  engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Frames(1);  // the savers' begin steps
  hud->SaveAfterDeath();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Inventory"))
      << "saved first, then dropped: the corpse holds it";
  // The skillbar is carried by the player just like the inventory, so its saved collection goes
  // too.
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Skillbar"));
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("Collection_Chest")) << "a container of the location stays saved";
  EXPECT_TRUE(GP_PlayerPrefs::HasKey("LocationSaveTestCamp")) << "the location is saved at the death";
}

TEST_F(StatusDeathTest, the_units_come_from_the_terms_and_fall_back_to_letters) {
  auto& localisation = platform::Current().Localisation();
  // The table leaves out a term for seconds on purpose, to reach the fallback to the letter.
  ASSERT_TRUE(localisation.LoadTable(
      "Testish", R"({"Death_Popup": {"Day_Char": "days", "Hour_Char": "hrs", "Minute_Char": "min"}})"));
  ASSERT_TRUE(localisation.CurrentLanguage("Testish"));
  // 49 hours are 2 days and 1 hour. The text comes from a static method, so no death is needed to
  // check the units.
  EXPECT_EQ(Status::LifeTimeText(hours(49) + minutes(1) + seconds(2)), "2 days 1 hrs 1 min 2 s")
      << "a unit without a term is its letter";
}

// ---- The popup

TEST_F(StatusDeathTest, the_popup_silences_the_music_ends_building_mode_and_moves_the_player) {
  ASSERT_NE(hud, nullptr);
  engine::GameObject* home = engine.CreateObject("Home");
  auto* building = home->AddComponent<BuildingAssistant>();
  building->gridCont = engine.CreateObject("Grid");
  home->AddComponent<UIAssistant>();
  building->isBuildingMode = true;
  // The grid is shown first, so that finding it inactive later is the popup's doing and not its
  // starting state.
  building->ShowGrid();
  auto* settings = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  engine::GameObject* revival = engine.CreateObject("Revival");
  revival->transform().Position({-5, 0, 2});
  settings->ReanimatePosition = revival;
  // Stored before the popup opens, as the help text is expected to carry this count.
  game->SaveReanimator(4);
  Frames(1);

  hud->ShowDeathPopup();
  EXPECT_TRUE(Popup().ActiveSelf());
  auto* source = Popup().GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup, AudioSettings::Instance()->SoundMixerGroup) << "the sound group";
  // The source made by the fixture is muted through its volume.
  EXPECT_FLOAT_EQ(music->volume, 0);
  EXPECT_EQ(PopupText("HelpTextReanimate"), "Revives left: 4");
  EXPECT_FALSE(building->isBuildingMode);
  EXPECT_FALSE(building->gridCont->ActiveSelf());
  // The player began at (3, 0, 4), so this position can come only from the revival object.
  EXPECT_TRUE(engine::math::Equal(rig.object->transform().Position(), {-5, 0, 2}));
  EXPECT_TRUE(rig.agent->Enabled()) << "the agent is back on after the move";
}

TEST_F(StatusDeathTest, without_a_revival_point_or_music_the_player_stays_where_it_fell) {
  ASSERT_NE(hud, nullptr);
  // ReanimatePosition is left unset here, so the settings exist but offer no place to move to.
  engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  Frames(1);
  hud->ShowDeathPopup();
  EXPECT_TRUE(Popup().ActiveSelf());
  EXPECT_TRUE(engine::math::Equal(rig.object->transform().Position(), {3, 0, 4}));
}

TEST_F(StatusDeathTest, a_revive_bought_in_the_store_shows_on_the_badge_and_the_help_text) {
  ASSERT_NE(hud, nullptr);
  // At zero the help text still states the number, while the badge object is hidden.
  game->SaveReanimator(0);
  hud->ShowDeathPopup();
  EXPECT_EQ(PopupText("HelpTextReanimate"), "Revives left: 0");
  EXPECT_FALSE(hud->textReanimator->gameObject().ActiveSelf());
  // Nothing is called on the HUD after this save. The open popup and the badge have to follow the
  // change of the count by themselves.
  game->SaveReanimator(1);
  EXPECT_EQ(PopupText("HelpTextReanimate"), "Revives left: 1");
  EXPECT_TRUE(hud->textReanimator->gameObject().ActiveSelf());
  EXPECT_EQ(hud->textReanimator->text, "1");
}

// ---- The revive button

struct ReviveCase {
  const char* name;
  std::int32_t count;
  // When false, the template folder is taken away before the button is used, so the drone cannot
  // be instantiated.
  bool droneTemplate;
  std::int32_t countAfter;
  bool popupAfter;
  bool droneComes;
  std::int32_t storeCategory;  // -1: the store stays closed
};

// The three outcomes of the button. With no revive left the store opens over the popup; with
// three, one is spent and the popup closes; with a failed drone the count stays 1 and the popup
// remains, so the player has lost nothing.
const ReviveCase kRevives[] = {
    {"none left opens the store on medicine", 0, true, 0, true, false, 5},
    {"three left spend one and the drone comes", 3, true, 2, false, true, -1},
    {"a drone that cannot be made spends nothing", 1, false, 1, true, false, -1},
};

class StatusReviveTest : public StatusDeathTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(StatusReviveTest, the_revive_button) {
  ASSERT_NE(hud, nullptr);
  const ReviveCase& c = GetParam();
  game->SaveReanimator(c.count);
  // The death runs through the damage path here, not through a direct call of SaveAfterDeath, so
  // the delay before the popup is covered as well.
  rig.controller->TakeDamage(500, DamageType::Hit);
  // 90 frames of 1/30 s make 3 s, half a second more than the delay.
  Frames(90, 1.0f / 30);  // the popup comes 2.5 s after the death
  ASSERT_TRUE(Popup().ActiveSelf());
  ASSERT_TRUE(PlayerPrefsX::GetBool("Die"));
  // Emptied this late because the HUD itself is instantiated from a template in the fixture's
  // constructor.
  if (!c.droneTemplate) engine.Templates().ContentRoot({});
  // Drops what the setup and the death logged, so the log check at the end sees lines written from
  // the button on.
  services.LogLines().Clear();

  hud->ReanimateStart();
  EXPECT_EQ(game->reanimator(), c.countAfter);
  EXPECT_EQ(PopupText("HelpTextReanimate"), "Revives left: " + std::to_string(c.countAfter));
  EXPECT_EQ(hud->textReanimator->gameObject().ActiveSelf(), c.countAfter > 0);
  if (c.countAfter > 0) {
    EXPECT_EQ(hud->textReanimator->text, std::to_string(c.countAfter));
  }
  EXPECT_EQ(Popup().ActiveSelf(), c.popupAfter);
  EXPECT_EQ(PlayerPrefsX::GetBool("Die"), true) << "only the revival itself clears it";
  // The popup muted the music. Its volume returns to 1 when the drone is on its way and stays 0
  // while the popup is still open.
  EXPECT_FLOAT_EQ(music->volume, c.droneComes ? 1.0f : 0.0f);
  EXPECT_EQ(analytics->reanimateTaps, c.droneComes ? 1 : 0);
  const auto drones = Drones();
  // Stops the test on a wrong number, since front() below needs at least one drone.
  ASSERT_EQ(drones.size(), c.droneComes ? 1u : 0u);
  if (c.droneComes) {
    const glm::vec3 at = drones.front()->transform().Position();
    const glm::vec3 player = rig.object->transform().Position();
    // The drone starts 10 units from the player on both x and z; its height is not compared.
    EXPECT_FLOAT_EQ(at.x - player.x, 10);
    EXPECT_FLOAT_EQ(at.z - player.z, 10);
  }
  // The fixture creates no store, so finding this object means the button brought it up.
  engine::GameObject* storeObject = engine::GameObject::Find("StoreMain");
  if (c.storeCategory < 0) {
    EXPECT_EQ(storeObject, nullptr);
  } else {
    ASSERT_NE(storeObject, nullptr);
    auto* store = storeObject->GetComponentInChildren<Store>(true);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->currentCategory, c.storeCategory);
    EXPECT_EQ(store->openedFrom, "buy reanimator");
  }
  EXPECT_EQ(services.LogLines().Contains("Status.ReanimateStart"), !c.droneTemplate)
      << "a failed drone is logged";
}

INSTANTIATE_TEST_SUITE_P(Revives, StatusReviveTest, ::testing::ValuesIn(kRevives),
                         vorlane::testing::CaseNames([](const ReviveCase& c) {
                           return std::string(c.name);
                         }));

// ---- The return home

TEST_F(StatusDeathTest, the_return_home_restores_the_values_and_opens_the_home_without_the_loading_scene) {
  ASSERT_NE(hud, nullptr);
  std::vector<std::string> loaded;
  // Declared after the vector, so it is destroyed first and its handler cannot write to a vector
  // that is gone.
  engine::ScopedConnection listening =
      engine.Scenes().SceneLoaded.Connect([&](const engine::Scene& s) { loaded.push_back(s.name); });
  // No restored value is -1, so a home scene that did not load shows up in the comparisons.
  float hpAtHome = -1, radiationAtHome = -1, hungerAtHome = -1, waterAtHome = -1;
  // The callback reads the values while the home is being built. Checking them after the frame
  // would not tell whether they were restored before the load or after it.
  engine.Scenes().Register("Level01", [&](engine::Engine&) {
    hpAtHome = game->HP();
    radiationAtHome = game->radiation();
    hungerAtHome = game->hunger();
    waterAtHome = game->water();
  });
  // Registered so that a detour through it could load and would then appear in the list of loaded
  // scenes.
  engine.Scenes().Register("IntermediateScene", [](engine::Engine&) {});
  // The four values start away from their restored ones, 100 for HP, hunger and water and 0 for
  // radiation, so each check needs a real change.
  game->SaveHP(0, false);
  game->SaveRadiation(40, false);
  game->SaveHunger(5, false);
  game->SaveWater(7, false);
  game->CurrentLocation = "GhostForest";
  game->difficulty = DifficultyType::Hard;
  PlayerPrefsX::SetBool("Die", true);
  // An enemy kept across scenes goes too; a kept object that is no enemy stays.
  engine::GameObject* enemy = engine.CreateObject("Zombie");
  enemy->Tag("Enemy");
  engine.KeepAcrossScenes(*enemy);
  // The handle can be tested after the object is destroyed, which a raw pointer does not allow.
  engine::Ref<engine::GameObject> enemyHandle = enemy;
  engine::GameObject* friendly = engine.CreateObject("Dog");
  engine.KeepAcrossScenes(*friendly);
  engine::Ref<engine::GameObject> friendlyHandle = friendly;
  hud->ShowDeathPopup();

  auto* probe = engine.CreateObject("Probe")->AddComponent<vorlane::testing::FrameProbe>();
  engine::GameObject* homeButton = Popup().FindChild("HomeButton");
  ASSERT_NE(homeButton, nullptr);
  // The press happens inside the next frame, as a player's tap would, and not between two frames.
  probe->act = [homeButton] { homeButton->GetComponent<engine::Button>()->Press(); };
  Frames(1);

  EXPECT_EQ(loaded, std::vector<std::string>{"Level01"}) << "straight home";
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Level01");
  EXPECT_FLOAT_EQ(hpAtHome, 100) << "the values are full before the home loads";
  EXPECT_FLOAT_EQ(radiationAtHome, 0);
  EXPECT_FLOAT_EQ(hungerAtHome, 100);
  EXPECT_FLOAT_EQ(waterAtHome, 100);
  // The restored values must be in the preferences too. The default of -1 tells a missing key from
  // a stored 0.
  EXPECT_FLOAT_EQ(GP_PlayerPrefs::GetFloat("HP", -1), 100);
  EXPECT_FLOAT_EQ(GP_PlayerPrefs::GetFloat("Radiation", -1), 0);
  EXPECT_EQ(game->CurrentLocation, "Level01");
  EXPECT_EQ(game->difficulty, DifficultyType::None);
  EXPECT_TRUE(PlayerPrefsX::GetBool("Die")) << "the home's location saver clears it";
  EXPECT_EQ(quests->deleted, 1);
  EXPECT_EQ(analytics->resurrectTaps, 1);
  EXPECT_FALSE(enemyHandle);
  EXPECT_TRUE(friendlyHandle);
}

}  // namespace
