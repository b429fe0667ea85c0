/*
 * Holds the constant tables that describe each analytics event: its names, the kind of call that
 * sends it and the parameters it carries. Small key arrays come first, and the rows of the event
 * table refer to them, so several events can share one array. A compile-time check proves that
 * each row sits at the index of its id, which lets the lookup at the end index the table directly.
 * Nothing here sends anything or changes at run time; callers get references and spans into static
 * data.
 */
#include "analytics/AnalyticsEvents.h"

#include <array>

namespace analytics {
namespace {
using K = EventKey;
using V = ValueKind;

// Each key gives the name of one parameter three times, for analytics, for attribution ("af_") and
// for the "fb_" reports, followed by the kind of value it takes. The names are what reports are
// keyed by, so a changed spelling starts a new parameter.
constexpr K kLocation{"Location", "af_location", "fb_location", V::Location};
constexpr K kLevel{"Level", "af_level", "fb_level", V::Level};
// Has the same three names as kLocation and differs only in the value kind. Reports therefore show
// one "Location" parameter, while the kind tells the two apart in code.
constexpr K kHome{"Location", "af_location", "fb_location", V::Home};
// The third key named "Location", again told apart only by its kind. Swapping it for kLocation
// would leave the names alone and change the kind of value asked for.
constexpr K kMap{"Location", "af_location", "fb_location", V::Map};
constexpr K kItem{"Item", "af_item", "fb_item", V::Text};
constexpr K kDecision{"Decision", "af_decision", "fb_decision", V::Text};

// The outer braces are for std::array, the next for the array inside it and the innermost for the
// key. A named key such as kDecision needs only the first two pairs.
constexpr std::array<K, 1> kWay{{{"Way", "af_way", "fb_way", V::Text}}};
constexpr std::array<K, 1> kOpen{{{"Open", "af_open", "fb_open", V::Text}}};
constexpr std::array<K, 1> kDecisionOnly{{kDecision}};
// The first name is empty, so this parameter has no analytics name and exists only in the other
// two naming schemes.
constexpr std::array<K, 1> kLevelAchieved{{{"", "af_level", "fb_level", V::Int}}};
// Neither parameter has an analytics name. The source is a location kind and the difficulty an
// integer.
constexpr std::array<K, 2> kMove{
    {{"", "af_source", "fb_source", V::Location}, {"", "af_difficulty", "fb_difficulty", V::Int}}};
constexpr std::array<K, 2> kMapOpen{
    {{"LocationLeft", "af_location_left", "fb_location_left", V::Composed}, kLevel}};
// The first and last keys each stand for two things in one value, as "Way_Price" shows, so they
// are marked as composed and not as plain text or a number.
constexpr std::array<K, 3> kChangeLocation{
    {{"LocationLeft_LocationVisited", "af_location_left_location_visited",
      "fb_location_left_location_visited", V::Composed},
     kLevel,
     {"Way_Price", "af_way_price", "fb_way_price", V::Composed}}};
// Analytics names may contain spaces while the other two use underscores, so one name cannot be
// used in place of another.
constexpr std::array<K, 3> kRunTap{
    {kMap, kLevel, {"Price for running", "af_price_for_running", "fb_price_for_running", V::Int}}};
// The array size is written by hand. Too small a number does not compile, but one too large is
// accepted and leaves blank keys at the end, so change it together with the list.
constexpr std::array<K, 4> kObjectGot{
    {kLocation, kLevel, kItem, {"Result", "af_result", "fb_result", V::Text}}};
// Shared by several events that report nothing but place and level. Adding a key here adds it to
// all of them; an event that needs more should get an array of its own.
constexpr std::array<K, 2> kLocationLevel{{kLocation, kLevel}};
// The outcome is "Outcome" in analytics but "damage_outcome" in the other two, so the names cannot
// be derived from each other.
constexpr std::array<K, 6> kFight{{kLocation,
                                   kLevel,
                                   {"Enemy", "af_enemy", "fb_enemy", V::Text},
                                   {"DamageOverall", "af_damage_overall", "fb_damage_overall", V::Int},
                                   {"DamageResist", "af_damage_resist", "fb_damage_resist", V::Int},
                                   {"Outcome", "af_damage_outcome", "fb_damage_outcome", V::Text}}};
// Source is a location kind here. The shop's key array further down uses the same three names with
// a text kind, so the two arrays are not interchangeable.
constexpr std::array<K, 3> kWithSource{
    {kLocation, kLevel, {"Source", "af_source", "fb_source", V::Location}}};
constexpr std::array<K, 3> kLocationLevelItem{{kLocation, kLevel, kItem}};
// The attribution key of the result is "af_resuit" here, as stored reports have it.
constexpr std::array<K, 5> kTakeStock{{kLocation,
                                       kLevel,
                                       kItem,
                                       {"Amount", "af_amount", "fb_amount", V::Int},
                                       {"Result", "af_resuit", "fb_result", V::Text}}};
constexpr std::array<K, 5> kHoldOver{{kLocation,
                                      kLevel,
                                      kItem,
                                      {"Amount", "af_amount", "fb_amount", V::Int},
                                      {"Holder", "af_holder", "fb_holder", V::Text}}};
constexpr std::array<K, 4> kSeparate{{kLocation, kLevel, kItem, {"Parts", "af_parts", "fb_parts", V::Int}}};
constexpr std::array<K, 3> kDealBox{
    {kLocation, kLevel, {"Given item", "af_given_item", "fb_given_item", V::Text}}};
// The building events use the home variant of the location key, here and in the next two arrays.
constexpr std::array<K, 2> kHomeLevel{{kHome, kLevel}};
constexpr std::array<K, 3> kHomeLevelItem{{kHome, kLevel, kItem}};
constexpr std::array<K, 4> kPlacing{{kHome, kLevel, {"Type", "af_type", "fb_type", V::Text}, kItem}};
constexpr std::array<K, 4> kSelectForCraft{
    {kLocation, kLevel, {"Section", "af_section", "fb_section", V::Text}, kItem}};
// The analytics key of the section is "Section " with a trailing blank in this event only.
constexpr std::array<K, 5> kCraftTap{{kLocation,
                                      kLevel,
                                      {"Section ", "af_section", "fb_section", V::Text},
                                      kItem,
                                      {"Result", "af_result", "fb_result", V::Text}}};
constexpr std::array<K, 3> kLocationLevelDecision{{kLocation, kLevel, kDecision}};
constexpr std::array<K, 3> kQuestMenu{{kLocation, kLevel, {"Quests", "af_quests", "fb_quests", V::Int}}};
// The analytics name is singular, "QuestID", while the other two say "quests_id". The value is
// composed, unlike the integer under "Quests" just above.
constexpr std::array<K, 3> kQuestId{
    {kLocation, kLevel, {"QuestID", "af_quests_id", "fb_quests_id", V::Composed}}};
constexpr std::array<K, 3> kDeal{
    {kLocation, kLevel, {"Received items", "af_received_items", "fb_received_items", V::Text}}};
// The time alive is declared as text and not as an integer, so it arrives already formatted.
constexpr std::array<K, 3> kDeath{
    {kLocation, kLevel, {"Alive time", "af_alive_time", "fb_alive_time", V::Text}}};
// None of the five has an analytics name, which goes with the one row that uses the array: it is
// sent as a store purchase and has an empty analytics event name as well. The price is "af_price"
// in one scheme and "fb_purchase_price" in the other.
constexpr std::array<K, 5> kInAppPurchase{{{"", "af_content_id", "fb_content_id", V::Text},
                                           {"", "af_content_type", "fb_content_type", V::Text},
                                           {"", "af_purchase_amount", "fb_purchase_amount", V::Int},
                                           {"", "af_price", "fb_purchase_price", V::Int},
                                           {"", "af_currency", "fb_currency", V::Text}}};
// The item is spelled out instead of using kItem because its value is composed here, while kItem
// takes plain text. The three names are the same.
constexpr std::array<K, 5> kPurchase{{kLocation,
                                      kLevel,
                                      {"Section", "af_section", "fb_section", V::Text},
                                      {"Type", "af_type", "fb_type", V::Text},
                                      {"Item", "af_item", "fb_item", V::Composed}}};
constexpr std::array<K, 3> kShopOpen{{kLocation, kLevel, {"Source", "af_source", "fb_source", V::Text}}};
constexpr std::array<K, 5> kSelectPaid{{kLocation,
                                        kLevel,
                                        {"Section", "af_section", "fb_section", V::Text},
                                        kItem,
                                        {"Type", "af_type", "fb_type", V::Text}}};
constexpr std::array<K, 5> kMailed{{kLocation,
                                    kLevel,
                                    kItem,
                                    {"Result", "af_result", "fb_result", V::Text},
                                    {"Number", "af_number", "fb_number", V::Int}}};
constexpr std::array<K, 3> kWheelStop{{kLocation, kLevel, {"Result", "af_result", "fb_result", V::Text}}};
// Uses the map variant of the location key, as the tap on running does.
constexpr std::array<K, 4> kReplenish{{kMap, kLevel, {"Cost", "af_cost", "fb_cost", V::Int}, kDecision}};
// Shared by showing and buying a special offer, so both events report the offer under the same
// parameter.
constexpr std::array<K, 1> kName{{{"Name", "af_name", "fb_name", V::Text}}};

using C = AnalyticsCall;
using E = EventId;
// One row per event id, in the order of the enum, with the size taken from Count. A new id needs
// its row at the same position. If the last row is forgotten, the array ends in a blank row whose
// id is 0, and the check below refuses to compile. Event names do not follow from the id:
// Purchase, for one, is "af_all_purchase". BlogTap leaves all three report names empty.
constexpr std::array<EventRow, static_cast<std::size_t>(E::Count)> kEvents{{
    {E::AppLaunch, "AppLaunch", "App launch", "af_app_launch", "fb_app_launch", C::Custom, 0, kWay},
    {E::OpenLicenseAgreement, "OpenLicenseAgreement", "Open license agreement", "af_open_license_agreement",
     "fb_open_license_agreement", C::Custom, 0, kOpen},
    {E::LicenseAgreement, "LicenseAgreement", "License agreement", "af_license_agreement",
     "fb_license_agreement", C::Custom, 0, kDecisionOnly},
    {E::LevelUp, "LevelUp", "", "af_level_achieved", "fb_level_up", C::LevelUp, 0, kLevelAchieved},
    {E::Progression, "Progression", "Move", "af_move", "fb_move", C::Progression, 2, kMove},
    {E::MapOpen, "MapOpen", "Map open", "af_map_open", "fb_map_open", C::Custom, 7, kMapOpen},
    {E::ChangeLocation, "ChangeLocation", "Change location", "af_change_location", "fb_change_location",
     C::Custom, 0, kChangeLocation},
    {E::RunTap, "RunTap", "Run tap", "af_run_tap", "fb_run_tap", C::Custom, 0, kRunTap},
    {E::GetObject, "GetObject", "Object got", "af_object_got", "fb_object_got", C::Custom, 3, kObjectGot},
    {E::SearchObjectsStart, "SearchObjectsStart", "Search objects start", "af_search_objects_start",
     "fb_search_objects_start", C::Custom, 0, kLocationLevel},
    {E::Fight, "Fight", "Fight", "af_fight", "fb_fight", C::Custom, 0, kFight},
    {E::BackpackOpen, "BackpackOpen", "Backpack open", "af_backpack_open", "fb_backpack_open", C::Custom, 6,
     kWithSource},
    {E::ChooseItem, "ChooseItem", "Choose item", "af_choose_item", "fb_choose_item", C::Custom, 0,
     kLocationLevelItem},
    {E::TakeStock, "TakeStock", "Take a stock", "af_take_a_stock", "fb_take_a_stock", C::Custom, 3,
     kTakeStock},
    {E::HoldOverStock, "HoldOverStock", "Hold over a stock", "af_holder_over_a_stock",
     "fb_holder_over_a_stock", C::Custom, 0, kHoldOver},
    {E::SeparateItem, "SeparateItem", "Separate item", "af_separate_item", "fb_separate_item", C::Custom, 0,
     kSeparate},
    {E::DropItems, "DropItems", "Drop items", "af_drop_items", "fb_drop_items", C::Custom, 0,
     kLocationLevelItem},
    {E::OpenDealBox, "OpenDealBox", "Open deal box", "af_open_deal_box", "fb_open_deal_box", C::Custom, 0,
     kDealBox},
    {E::BuildingMenuOpen, "BuildingMenuOpen", "Building menu open", "af_building_menu_open",
     "fb_building_menu_open", C::Custom, 4, kHomeLevel},
    {E::BuildingItemSelect, "BuildingItemSelect", "Building item select", "af_building_item_select",
     "fb_building_item_select", C::Custom, 0, kHomeLevelItem},
    {E::FurnitureItemSelect, "FurnitureItemSelect", "Furniture item select", "af_furniture_item_select",
     "fb_furniture_item_select", C::Custom, 0, kHomeLevelItem},
    {E::PlacingBuildingItem, "PlacingBuildingItem", "Placing building item", "af_placing_building_item",
     "fb_placing_building_item", C::Custom, 0, kPlacing},
    {E::BlueprintsOpen, "BlueprintsOpen", "Blueprints open", "af_blueprints_open", "fb_blueprints_open",
     C::Custom, 5, kWithSource},
    {E::SelectItemForCraft, "SelectItemForCraft", "Select item for craft", "af_select_item_for_craft",
     "fb_select_item_for_craft", C::Custom, 0, kSelectForCraft},
    {E::CraftButtonTap, "CraftButtonTap", "Craft button tap", "af_craft_button_tap", "fb_craft_button_tap",
     C::Custom, 0, kCraftTap},
    {E::ResetButtonTap, "ResetButtonTap", "Reset button tap", "af_reset_button_tap", "fb_reset_button_tap",
     C::Custom, 0, kLocationLevelDecision},
    {E::QuestMenuOpen, "QuestMenuOpen", "Quest menu open", "af_quest_menu_open", "fb_quest_menu_open",
     C::Custom, 0, kQuestMenu},
    {E::NewQuest, "NewQuest", "New quest", "af_new_quest", "fb_new_quest", C::Custom, 0, kQuestId},
    {E::QuestComplete, "QuestComplete", "Quest complete", "af_quest_complete", "fb_quest_complete", C::Custom,
     0, kQuestId},
    {E::Deal, "Deal", "Deal", "af_deal", "fb_deal", C::Custom, 0, kDeal},
    {E::Raiders, "Raiders", "Raiders", "af_raiders", "fb_raiders", C::Custom, 0, kDecisionOnly},
    {E::Death, "Death", "Death", "af_death", "fb_death", C::Custom, 0, kDeath},
    {E::ResurrectTap, "ResurrectTap", "Resurrect tap", "af_resurrect_tap", "fb_resurrect_tap", C::Custom, 0,
     kLocationLevel},
    {E::ReanimateTap, "ReanimateTap", "Reanimate tap", "af_reanimate_tap", "fb_reanimate_tap", C::Custom, 0,
     kLocationLevel},
    {E::SettingsOpen, "SettingsOpen", "Settings open", "af_settings_open", "fb_settings_open", C::Custom, 0,
     kWithSource},
    {E::RulesTap, "RulesTap", "Rules tap", "af_rules_tap", "fb_rules_tap", C::Custom, 0, kLocationLevel},
    {E::ExitTap, "ExitTap", "Exit tap", "af_exit_tap", "fb_exit_tap", C::Custom, 0, kLocationLevelDecision},
    {E::InAppPurchase, "InAppPurchase", "", "af_in_app_purchase", "fb_in_app_purchase", C::StorePurchase, 0,
     kInAppPurchase},
    {E::Purchase, "Purchase", "Purchase", "af_all_purchase", "fb_all_purchase", C::Custom, 0, kPurchase},
    {E::ShopOpen, "ShopOpen", "Shop open", "af_shop_open", "fb_shop_open", C::Custom, 0, kShopOpen},
    {E::SelectPaidItem, "SelectPaidItem", "Select paid item", "af_select_paid_item", "fb_select_paid_item",
     C::Custom, 0, kSelectPaid},
    {E::TakingMailedItems, "TakingMailedItems", "Taking mailed items", "af_taking_mailed_items",
     "fb_taking_mailed_items", C::Custom, 0, kMailed},
    {E::WatchVideo, "WatchVideo", "Watch video", "af_watch_video", "fb_watch_video", C::Custom, 0,
     kLocationLevel},
    {E::WheelSpinStart, "WheelSpinStart", "Wheel spin start", "af_wheel_spin_start", "fb_wheel_spin_start",
     C::Custom, 0, kLocationLevel},
    {E::WheelSpinStop, "WheelSpinStop", "Wheel spin stop", "af_wheel_spin_stop", "fb_wheel_spin_stop",
     C::Custom, 0, kWheelStop},
    {E::ReplenishEnergyForRunning, "ReplenishEnergyForRunning", "Replenish energy for running",
     "af_replenish_energy_for_running", "fb_replenish_energy_for_running", C::Custom, 0, kReplenish},
    {E::ShowSpecialOffer, "ShowSpecialOffer", "Show special offer", "af_show_special_offer",
     "fb_show_special_offer", C::Custom, 0, kName},
    {E::BuySpecialOffer, "BuySpecialOffer", "Buy special offer", "af_buy_special_offer",
     "fb_buy_special_offer", C::Custom, 0, kName},
    {E::BlogTap, "BlogTap", "", "", "", C::Custom, 0, kLocationLevel},
}};

// Runs at compile time over the whole table. If the rows of LevelUp (3) and Progression (4) were
// swapped, index 3 would hold id 4 and the result would be false.
constexpr bool RowsInOrder() {
  for (std::size_t i = 0; i < kEvents.size(); ++i) {
    if (static_cast<std::size_t>(kEvents[i].id) != i) return false;
  }
  return true;
}
// The lookup by id relies on this: without it, a misplaced row would silently report one event
// under the names and parameters of another.
static_assert(RowsInOrder(), "every row sits at its id");

// Step numbers start at 1, so step n sits at index n - 1: step 5 is entry 4. No compile-time check
// covers this order. The middle column is the stored flag, so correcting its spelling would no
// longer match flags already stored.
constexpr std::array<TutorialStepRow, 7> kTutorialSteps{{
    {1, "TutorialName", "User name"},
    {2, "TutorialMove", "Move"},
    {3, "TutorialItem", "Take first item"},
    {4, "TutorialBuilding", "Open building menu"},
    {5, "TutorialCrafing", "Open crafting menu"},  // the stored flag is spelled so
    {6, "TutorialBag", "Open bag"},
    {7, "TutorialMap", "Go to map"},
}};

}  // namespace

// Constant-time lookup: LevelUp has value 3 and gives the fourth row. The id must name a real
// event, since Count is one past the last row and the index is not checked. The reference stays
// valid for the whole run.
const EventRow& Event(EventId id) { return kEvents[static_cast<std::size_t>(id)]; }
// Both spans view static arrays, so callers may keep them without copying.
std::span<const EventRow> Events() { return kEvents; }
std::span<const TutorialStepRow> TutorialSteps() { return kTutorialSteps; }

}  // namespace analytics
