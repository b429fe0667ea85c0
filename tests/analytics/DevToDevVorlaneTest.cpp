/*
 * Checks what the analytics wrapper sends to its three services by reading back the calls a fake
 * SDK recorder keeps. The main fixture starts the wrapper, throws away the start-up calls and lets
 * each test compare names, keys, values and order for the report methods it calls. Tests of the
 * start-up itself build their own services and engine, since the fixture clears exactly those
 * calls. Tutorial flags are kept in preferences, so a step reported once in a test stays silent
 * for the rest of it.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsSettings.h"
#include "analytics/DevToDevVorlane.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Lines = std::vector<std::string>;

// The wrapper on its kept object beside its settings, a game manager at level 4, and the SDK
// recorder cleared after the start-up calls.
class DevToDevVorlaneTest : public vorlane::testing::EngineFixture {
 protected:
  DevToDevVorlaneTest() {
    // Stored before the game manager is created, so the value is there when the manager starts.
    // The Level=4 in the expected lines comes from here.
    services.Store().SetFloat("LVL", 4);
    engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* object = engine.CreateObject("DevToDev");
    object->AddComponent<AnalyticsSettings>();
    wrapper = object->AddComponent<DevToDevVorlane>();
    Frames(1, 0);
    // The frame above lets the components start; clearing after it leaves the recorder with only
    // what a test itself causes. Clearing earlier would mix the start-up calls into every exact
    // comparison.
    sdks().Clear();
  }
  platform::fakes::PlatformServiceRecorder& sdks() { return services.Sdks(); }
  // Only the scene's name matters to the wrapper here, so an empty builder is enough. The frame
  // after the load lets the scene change take effect before the test goes on.
  void OnMap() {
    engine.Scenes().Register("Locations", [](engine::Engine&) {});
    engine.Scenes().LoadScene("Locations");
    Frames(1, 0);
  }

  platform::fakes::PlatformTestServices services;
  DevToDevVorlane* wrapper = nullptr;
};

// `GetLocation` follows `location1` and `GetLocationLeft` follows `location2`, and both answer
// "Home" while these are unset. In the "Locations" scene `GetLocation` answers "Map" instead, but
// `GetLocationVisited` still gives `location1`, so the two part ways there.
TEST_F(DevToDevVorlaneTest, get_location_reports_the_map_home_or_the_location_entered) {
  EXPECT_EQ(wrapper->GetLocation(), "Home");
  EXPECT_EQ(wrapper->GetLocationLeft(), "Home");
  EXPECT_EQ(wrapper->GetLocationVisited(), "Home");
  wrapper->location1 = "TentTown";
  wrapper->location2 = "Level01";
  EXPECT_EQ(wrapper->GetLocation(), "TentTown");
  EXPECT_EQ(wrapper->GetLocationLeft(), "Level01");
  OnMap();
  // Fatal on purpose: if the wrapper had not survived the scene load, the pointer used below would
  // be stale.
  ASSERT_EQ(DevToDevVorlane::Instance(), wrapper) << "kept across the scene load";
  EXPECT_EQ(wrapper->GetLocation(), "Map");
  EXPECT_EQ(wrapper->GetLocationVisited(), "TentTown");
  wrapper->SearchObjectsStart();
  EXPECT_EQ(sdks().Lines("analytics"),
            Lines{R"(analytics.CustomEvent "Search objects start" Location="Map" Level=4)"});
}

// The first item of a new game gives six calls: three for tutorial step 3, then three for the item
// itself. `Lines()` without a filter keeps the order across services, so the comparison also fixes
// that each group goes analytics, attribution, social.
TEST_F(DevToDevVorlaneTest, the_first_item_of_a_new_game_reports_its_tutorial_step_first_then_only_the_item) {
  wrapper->GetObject("Stone", true);
  const Lines expected{
      "analytics.TutorialStep step=3",
      R"(attribution.RichEvent "af_tutorial_completion" af_step_3="Take first item")",
      R"(social.LogAppEvent "fb_mobile_tutorial_completion" fb_content_id="tutorial_step_3" fb_description="Take first item" fb_success="3")",
      R"(analytics.CustomEvent "Object got" Location="Home" Level=4 Item="Stone" Result="Ok")",
      R"(attribution.RichEvent "af_object_got" af_location="Home" af_level="4" af_item="Stone" af_result="Ok")",
      R"(social.LogAppEvent "fb_object_got" fb_location="Home" fb_level=4 fb_item="Stone" fb_result="Ok")",
  };
  EXPECT_EQ(sdks().Lines(), expected);
  // The stored flag is what keeps step 3 from being sent again; the `TakeStock` call below
  // accordingly yields its own three lines and no step.
  EXPECT_TRUE(PlayerPrefsX::GetBool("TutorialItem"));
  sdks().Clear();
  wrapper->TakeStock("Wood", 2, "Inventory is full");
  const Lines second{
      R"(analytics.CustomEvent "Take a stock" Location="Home" Level=4 Item="Wood" Amount=2 Result="Inventory is full")",
      R"(attribution.RichEvent "af_take_a_stock" af_location="Home" af_level="4" af_item="Wood" af_amount="2" af_resuit="Inventory is full")",
      R"(social.LogAppEvent "fb_take_a_stock" fb_location="Home" fb_level=4 fb_item="Wood" fb_amount=2 fb_result="Inventory is full")",
  };
  EXPECT_EQ(sdks().Lines(), second);
}

TEST_F(DevToDevVorlaneTest, every_tutorial_step_reports_once_with_its_flag_and_description) {
  // One row per tutorial step: the method that reports it, the preference key that marks it as
  // reported, and the text expected in the attribution call.
  struct Step {
    std::function<void(DevToDevVorlane&)> method;
    const char* flag;
    const char* description;
  };
  const Step steps[] = {
      {[](DevToDevVorlane& w) { w.TutorialName(); }, "TutorialName", "User name"},
      {[](DevToDevVorlane& w) { w.TutorialMove(); }, "TutorialMove", "Move"},
      {[](DevToDevVorlane& w) { w.TutorialItem(); }, "TutorialItem", "Take first item"},
      {[](DevToDevVorlane& w) { w.TutorialBuilding(); }, "TutorialBuilding", "Open building menu"},
      {[](DevToDevVorlane& w) { w.TutorialCrafing(); }, "TutorialCrafing", "Open crafting menu"},
      {[](DevToDevVorlane& w) { w.TutorialBag(); }, "TutorialBag", "Open bag"},
      {[](DevToDevVorlane& w) { w.TutorialMap(); }, "TutorialMap", "Go to map"}};
  // The expected step number is the row's position in the table, so the rows must stay in step
  // order. `TutorialBag`, for example, is the sixth row and must send step=6.
  int number = 0;
  for (const Step& step : steps) {
    ++number;
    sdks().Clear();
    step.method(*wrapper);
    // Fatal, because the checks below index into the recorded calls and would read past the end if
    // fewer had been made.
    ASSERT_EQ(sdks().calls.size(), 3u) << step.flag;
    EXPECT_EQ(sdks().Lines()[0], "analytics.TutorialStep step=" + std::to_string(number));
    // Call 1 is the attribution report, whose first parameter carries the description, as in
    // af_step_3="Take first item".
    EXPECT_EQ(sdks().calls[1].params[0].value, step.description);
    EXPECT_TRUE(PlayerPrefsX::GetBool(step.flag)) << step.flag;
    sdks().Clear();
    // The flag is now set, so the same method must send nothing to any of the services. The
    // recorder was cleared just before, which makes an empty call list the whole proof.
    step.method(*wrapper);
    EXPECT_TRUE(sdks().calls.empty()) << step.flag << " a second time sends nothing";
  }
}

TEST_F(DevToDevVorlaneTest, a_step_already_flagged_by_a_restored_save_is_never_reported) {
  // Setting the flag by hand puts the preferences in the state a restored save would leave.
  // Opening the backpack then gives the analytics service the event alone, without step 6 in front
  // of it.
  PlayerPrefsX::SetBool("TutorialBag", true);
  wrapper->BackpackOpen();
  EXPECT_EQ(sdks().Lines("analytics"),
            Lines{R"(analytics.CustomEvent "Backpack open" Location="Home" Level=4 Source="Home")"});
}

TEST_F(DevToDevVorlaneTest, an_integer_goes_as_integer_text_and_number_to_the_three_services) {
  wrapper->QuestMenuOpen(15);
  ASSERT_EQ(sdks().calls.size(), 3u);
  // Picks the last parameter of call `i`, where 0 is analytics, 1 attribution and 2 social.
  // Location and level come earlier in the list, so the last one is the quest count: 15 goes out
  // as an int, as the text "15" and as a number.
  const auto& quests = [&](int i) { return sdks().calls[static_cast<std::size_t>(i)].params.back(); };
  EXPECT_EQ(quests(0).key, "Quests");
  EXPECT_EQ(quests(0).type, "int");
  EXPECT_EQ(quests(1).key, "af_quests");
  EXPECT_EQ(quests(1).type, "text");
  EXPECT_EQ(quests(1).value, "15");
  EXPECT_EQ(quests(2).key, "fb_quests");
  EXPECT_EQ(quests(2).type, "number");
  EXPECT_EQ(quests(2).value, "15");
}

TEST_F(DevToDevVorlaneTest, map_open_resets_the_travel_way_after_its_sends) {
  // Values other than the defaults, so that the checks for "Enter" and 0 after `MapOpen` prove a
  // reset and not just an untouched field.
  wrapper->mapWay = "Run";
  wrapper->mapWayPrice = 12;
  wrapper->MapOpen();
  EXPECT_EQ(wrapper->mapWay, "Enter");
  EXPECT_EQ(wrapper->mapWayPrice, 0);
  const Lines map = sdks().Lines("analytics");
  // Two analytics lines, because this is the first map opening of a new game: tutorial step 7 goes
  // first and the event second. The size is asserted before the lines are indexed.
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map[0], "analytics.TutorialStep step=7");
  EXPECT_EQ(map[1], R"(analytics.CustomEvent "Map open" LocationLeft="Home" Level=4)");
  sdks().Clear();
  // `ChangeLocation` joins pairs of values into one attribution text: the location left and the
  // one visited become "Home_Home", way and price become "Enter_0". Without the reset the second
  // would read "Run_12".
  wrapper->ChangeLocation();
  EXPECT_EQ(
      sdks().Lines("attribution"),
      Lines{
          R"(attribution.RichEvent "af_change_location" af_location_left_location_visited="Home_Home" af_level="4" af_way_price="Enter_0")"});
}

// Selecting a piece stores its name in `furnitureItem`. A placement of type "Furniture" reports
// that stored name, here "Bed" although the item passed is empty, while a "Building" placement
// reports the item it was given, "Wall".
TEST_F(DevToDevVorlaneTest, a_furniture_placement_reports_the_piece_selected_before) {
  wrapper->FurnitureItemSelect("Bed");
  EXPECT_EQ(wrapper->furnitureItem, "Bed");
  sdks().Clear();
  wrapper->PlacingBuildingItem("Furniture", "");
  wrapper->PlacingBuildingItem("Building", "Wall");
  EXPECT_EQ(
      sdks().Lines("analytics"),
      (Lines{
          R"(analytics.CustomEvent "Placing building item" Location="Home" Level=4 Type="Furniture" Item="Bed")",
          R"(analytics.CustomEvent "Placing building item" Location="Home" Level=4 Type="Building" Item="Wall")"}));
  // Calls 0 to 2 belong to the furniture placement and 3 to 5 to the building one, so these two
  // are the attribution and social reports of the bed.
  EXPECT_EQ(sdks().calls[1].params.back().value, "Bed");
  EXPECT_EQ(sdks().calls[2].params.back().value, "Bed");
}

// One report call with the full list of lines it must produce, over all services and in sending
// order. `what` becomes the name of the test case.
struct OddCase {
  std::string what;
  std::function<void(DevToDevVorlane&)> report;
  Lines expected;
};

// Adds the case parameter to the ordinary fixture, so every case starts with a fresh wrapper at
// level 4 and an empty recorder.
class DevToDevVorlaneOddTest : public DevToDevVorlaneTest, public ::testing::WithParamInterface<OddCase> {};

TEST_P(DevToDevVorlaneOddTest, reports_its_names_and_keys_as_stored) {
  // With this flag stored, tutorial step 2 stays silent, so its three lines cannot appear among
  // the lines a case expects.
  PlayerPrefsX::SetBool("TutorialMove", true);
  GetParam().report(*wrapper);
  EXPECT_EQ(sdks().Lines(), GetParam().expected);
}

// Each row expects exactly three lines, one per service. Keys and names are compared to the
// character: in the first row the analytics key is "Section " with a blank at its end, while the
// other two services get af_section and fb_section. Tidying such a string in the wrapper changes
// what the services receive and fails the row.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevToDevVorlaneOddTest,
    ::testing::ValuesIn(std::vector<OddCase>{
        {"craft_tap_has_section_with_a_blank",
         [](DevToDevVorlane& w) { w.CraftButtonTap("Tools", "Axe", "Ok"); },
         {R"(analytics.CustomEvent "Craft button tap" Location="Home" Level=4 Section ="Tools" Item="Axe" Result="Ok")",
          R"(attribution.RichEvent "af_craft_button_tap" af_location="Home" af_level="4" af_section="Tools" af_item="Axe" af_result="Ok")",
          R"(social.LogAppEvent "fb_craft_button_tap" fb_location="Home" fb_level=4 fb_section="Tools" fb_item="Axe" fb_result="Ok")"}},
        {"level_up_uses_the_level_call_and_no_custom_event",
         [](DevToDevVorlane& w) { w.LevelUp(5); },
         {"analytics.LevelUp level=5", R"(attribution.RichEvent "af_level_achieved" af_level="5")",
          R"(social.LogAppEvent "fb_level_up" fb_level=5)"}},
        {"the_agreement_popup_sends_true_as_text",
         [](DevToDevVorlane& w) { w.OpenLicenseAgreement(); },
         {R"(analytics.CustomEvent "Open license agreement" Open="true")",
          R"(attribution.RichEvent "af_open_license_agreement" af_open="true")",
          R"(social.LogAppEvent "fb_open_license_agreement" fb_open="true")"}},
        {"a_hunter_giving_up_reports_retriet",
         [](DevToDevVorlane& w) { w.Fight("Enemy_Bandit", 30, 12, "Retriet"); },
         {R"(analytics.CustomEvent "Fight" Location="Home" Level=4 Enemy="Enemy_Bandit" DamageOverall=30 DamageResist=12 Outcome="Retriet")",
          R"(attribution.RichEvent "af_fight" af_location="Home" af_level="4" af_enemy="Enemy_Bandit" af_damage_overall="30" af_damage_resist="12" af_damage_outcome="Retriet")",
          R"(social.LogAppEvent "fb_fight" fb_location="Home" fb_level=4 fb_enemy="Enemy_Bandit" fb_damage_overall=30 fb_damage_resist=12 fb_damage_outcome="Retriet")"}},
        {"blog_taps_put_the_prefixes_before_the_blanks",
         [](DevToDevVorlane& w) { w.BlogTap("FB blog tap"); },
         {R"(analytics.CustomEvent "FB blog tap" Location="Home" Level=4)",
          R"(attribution.RichEvent "af_FB blog tap" af_location="Home" af_level="4")",
          R"(social.LogAppEvent "fb_FB blog tap" fb_location="Home" fb_level=4)"}},
        {"a_closed_refill_popup_reports_the_price_it_showed",
         [](DevToDevVorlane& w) {
           // The price is taken from this field and not from an argument, so it has to be set
           // before the report; 25 then appears as the cost in all three lines. Their location is
           // "Map" although no map scene is loaded here.
           w.runPrice = 25;
           w.ReplenishEnergyForRunning("Close");
         },
         {R"(analytics.CustomEvent "Replenish energy for running" Location="Map" Level=4 Cost=25 Decision="Close")",
          R"(attribution.RichEvent "af_replenish_energy_for_running" af_location="Map" af_level="4" af_cost="25" af_decision="Close")",
          R"(social.LogAppEvent "fb_replenish_energy_for_running" fb_location="Map" fb_level=4 fb_cost=25 fb_decision="Close")"}},
        {"progression_starts_move_with_the_difficulty",
         [](DevToDevVorlane& w) { w.Progression(); },
         {R"(analytics.ProgressionStart "Move" source="Home" difficulty=3)",
          R"(attribution.RichEvent "af_move" af_source="Home" af_difficulty="3")",
          R"(social.LogAppEvent "fb_move" fb_source="Home" fb_difficulty=3)"}},
        {"quests_join_location_and_item",
         [](DevToDevVorlane& w) { w.NewQuest("TentTown", "Medkit"); },
         {R"(analytics.CustomEvent "New quest" Location="Home" Level=4 QuestID="TentTown_Medkit")",
          R"(attribution.RichEvent "af_new_quest" af_location="Home" af_level="4" af_quests_id="TentTown_Medkit")",
          R"(social.LogAppEvent "fb_new_quest" fb_location="Home" fb_level=4 fb_quests_id="TentTown_Medkit")"}},
        {"offers_carry_no_location_or_level",
         [](DevToDevVorlane& w) { w.ShowSpecialOffer("Starter"); },
         {R"(analytics.CustomEvent "Show special offer" Name="Starter")",
          R"(attribution.RichEvent "af_show_special_offer" af_name="Starter")",
          R"(social.LogAppEvent "fb_show_special_offer" fb_name="Starter")"}},
    }),
    vorlane::testing::CaseNames([](const OddCase& c) { return c.what; }));

TEST_F(DevToDevVorlaneTest, a_gold_purchase_sends_six_reports_that_never_share_attribution_keys) {
  auto* store = engine.CreateObject("StoreMain")->AddComponent<Store>();
  // The store takes its section name from the tab that is switched on, so each toggle sits on an
  // object named like a real tab.
  for (const char* tab : {"Tab_Packs", "Tab_Fuel"}) {
    auto* toggle = engine.CreateObject(tab)->AddComponent<engine::Toggle>();
    store->categories.emplace_back(toggle);
  }
  // Both toggles are set explicitly, which leaves exactly one on whatever state a new toggle
  // starts in.
  store->categories[0]->IsOn(false);
  store->categories[1]->IsOn(true);
  ASSERT_EQ(store->GetCategory(), "Tab_Fuel");
  wrapper->InAppPurchase("Fuel", "gas", 3, 40, "Gold");
  // The first line is the store purchase. The next three are the general purchase report, where
  // name and amount join to "Fuel_3" and the currency "Gold" becomes the type "For coins". The
  // last two are the in-app purchase for attribution and social, with name, type, amount, price
  // and currency as separate keys.
  const Lines expected{
      R"(analytics.StorePurchase "Fuel" purchaseType="gas" purchaseAmount=3 purchasePrice=40 purchaseCurrency="Gold")",
      R"(analytics.CustomEvent "Purchase" Location="Home" Level=4 Section="Tab_Fuel" Type="For coins" Item="Fuel_3")",
      R"(attribution.RichEvent "af_all_purchase" af_location="Home" af_level="4" af_section="Tab_Fuel" af_type="For coins" af_item="Fuel_3")",
      R"(social.LogAppEvent "fb_all_purchase" fb_location="Home" fb_level=4 fb_section="Tab_Fuel" fb_type="For coins" fb_item="Fuel_3")",
      R"(attribution.RichEvent "af_in_app_purchase" af_content_id="Fuel" af_content_type="gas" af_purchase_amount="3" af_price="40" af_currency="Gold")",
      R"(social.LogAppEvent "fb_in_app_purchase" fb_content_id="Fuel" fb_content_type="gas" fb_purchase_amount=3 fb_purchase_price=40 fb_currency="Gold")",
  };
  EXPECT_EQ(sdks().Lines(), expected);
  // The attribution values are collected in a shared member that must end up empty. Keys left over
  // from one report, such as af_section, would otherwise turn up in the next one.
  EXPECT_TRUE(wrapper->af_eventValue.empty());
  // With no tab switched on the section is empty everywhere.
  store->categories[1]->IsOn(false);
  sdks().Clear();
  wrapper->Purchase("For coins", "Fuel", 3);
  // Parameters 0 and 1 are location and level, so index 2 is the section in each of the three
  // calls.
  for (const auto& call : sdks().calls) EXPECT_EQ(call.params[2].value, "") << call.Line();
}

// Placeholder settings, nothing like a real credential.
platform::ServiceSettings StartSettings() {
  platform::ServiceSettings settings;
  // The two app IDs differ so that a mix-up shows: "test-app" is expected in the analytics start
  // and "test-app-2" in the wrapper's `iosAppId`.
  settings.Set("androidAppId", "test-app");
  settings.Set("androidAppSecret", "test-secret");
  settings.Set("iosAppId", "test-app-2");
  settings.Set("attributionDevKey", "test-dev-key");
  settings.Set("appId", "test.package");
  return settings;
}

TEST(DevToDevVorlaneStartTest,
     start_up_hands_the_sdks_the_settings_and_the_game_stands_still_behind_social_screens) {
  platform::fakes::PlatformTestServices services(StartSettings());
  engine::Engine engine;
  // Set before the first step, so that start-up has to initialise the social SDK itself and
  // "social.Init" comes before the activation.
  services.Sdks().socialInitialized = false;
  engine::GameObject* object = engine.CreateObject("DevToDev");
  object->AddComponent<AnalyticsSettings>();
  auto* wrapper = object->AddComponent<DevToDevVorlane>();
  engine.Step(0);
  EXPECT_EQ(wrapper->iosAppId, "test-app-2");
  // The order is part of the check: the developer key is set before attribution starts, and the
  // start names the wrapper's object, "DevToDev", as the receiver of callbacks.
  const Lines expected{"social.Init",
                       "social.ActivateApp",
                       R"(attribution.SetDeveloperKey key="test-dev-key")",
                       R"(analytics.Initialize appId="test-app" appSecret="test-secret")",
                       R"(attribution.SetAppId appId="test.package")",
                       R"(attribution.Start key="test-dev-key" callbackObject="DevToDev")"};
  EXPECT_EQ(services.Sdks().Lines(), expected);
  // The visibility callback handed over at start-up must exist before the test can call it as the
  // SDK would. False stands for a game hidden behind a social screen and stops time; true sets the
  // scale back to 1.
  ASSERT_TRUE(services.Sdks().visibility);
  services.Sdks().visibility(false);
  EXPECT_EQ(engine.Time().TimeScale(), 0.0f);
  services.Sdks().visibility(true);
  EXPECT_EQ(engine.Time().TimeScale(), 1.0f);
  // The secrets never reach the log.
  platform::DevLog("key test-dev-key and test-secret");
  EXPECT_TRUE(services.LogLines().Contains("key *** and ***"));
}

TEST(DevToDevVorlaneStartTest, a_failed_social_start_is_one_log_line_and_a_second_copy_removes_itself) {
  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
  // Together these two lines make the wrapper attempt the social start and have that attempt fail.
  services.Sdks().socialInitialized = false;
  services.Sdks().initSucceeds = false;
  auto* first = engine.CreateObject("DevToDev")->AddComponent<DevToDevVorlane>();
  // The second copy starts in the same step as the first. `Instance()` must still be the first
  // one, and the single analytics line below shows that the copy started no services of its own.
  engine.CreateObject("DevToDev")->AddComponent<DevToDevVorlane>();
  engine.Step(0);
  EXPECT_EQ(DevToDevVorlane::Instance(), first);
  EXPECT_TRUE(services.LogLines().Contains("the social SDK failed to initialise"));
  EXPECT_EQ(services.Sdks().Lines("social"), Lines{"social.Init"}) << "no activation, no retry";
  EXPECT_EQ(services.Sdks().Lines("analytics").size(), 1u) << "one start of the analytics service";
}

}  // namespace
