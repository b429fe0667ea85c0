#pragma once
// The analytics events as data: one row per report operation of the wrapper, with the event's
// name at each of the three services (analytics service, install attribution, social network's
// event log), each service's keys in order and the kind of each value. `DevToDevVorlane::Send`
// reads a row; the operations only pass their arguments. Names and keys are the services'
// stored form, odd ones included ("af_resuit", "Section " with its blank, "Retriet").
#include <cstdint>
#include <span>
#include <string_view>

namespace analytics {

// Where a key's value comes from.
enum class ValueKind : std::uint8_t {
  Text,      // the next argument, a text
  Int,       // the next argument, an integer (analytics: integer parameter; attribution: decimal
             // text; social network: number)
  Composed,  // the next argument, a text the operation composed ("Home_Home", "Enter_0")
  Location,  // GetLocation(), computed for each service
  Level,     // the player level, read once at the start of the event
  Home,      // the fixed text "Home"
  Map,       // the fixed text "Map"
};

// The analytics service's side of an event: a custom event, or one of its special calls.
enum class AnalyticsCall : std::uint8_t {
  Custom,         // a custom event under the row's analytics name with its keys
  LevelUp,        // the level-up call with the first value
  Progression,    // the start of the progression event "Move" with the source and difficulty values
  StorePurchase,  // the store-purchase call with the five values in order
};

struct EventKey {
  std::string_view analytics;  // empty: not sent to the analytics service (its special calls)
  std::string_view attribution;
  std::string_view social;
  ValueKind kind;
};

enum class EventId : std::uint8_t {
  AppLaunch,
  OpenLicenseAgreement,
  LicenseAgreement,
  LevelUp,
  Progression,
  MapOpen,
  ChangeLocation,
  RunTap,
  GetObject,
  SearchObjectsStart,
  Fight,
  BackpackOpen,
  ChooseItem,
  TakeStock,
  HoldOverStock,
  SeparateItem,
  DropItems,
  OpenDealBox,
  BuildingMenuOpen,
  BuildingItemSelect,
  FurnitureItemSelect,
  PlacingBuildingItem,
  BlueprintsOpen,
  SelectItemForCraft,
  CraftButtonTap,
  ResetButtonTap,
  QuestMenuOpen,
  NewQuest,
  QuestComplete,
  Deal,
  Raiders,
  Death,
  ResurrectTap,
  ReanimateTap,
  SettingsOpen,
  RulesTap,
  ExitTap,
  InAppPurchase,
  Purchase,
  ShopOpen,
  SelectPaidItem,
  TakingMailedItems,
  WatchVideo,
  WheelSpinStart,
  WheelSpinStop,
  ReplenishEnergyForRunning,
  ShowSpecialOffer,
  BuySpecialOffer,
  BlogTap,
  Count
};

struct EventRow {
  EventId id;
  std::string_view operation;  // the wrapper's operation
  // The event's names; empty names mean "the argument itself, behind "af_" and "fb_"" (BlogTap).
  std::string_view analytics;
  std::string_view attribution;
  std::string_view social;
  AnalyticsCall call;
  std::int32_t tutorialStep;  // run first when not 0
  std::span<const EventKey> keys;
};

const EventRow& Event(EventId id);
std::span<const EventRow> Events();

// The one-time tutorial steps: number, stored flag, description.
struct TutorialStepRow {
  std::int32_t step;
  std::string_view flag;
  std::string_view description;
};
std::span<const TutorialStepRow> TutorialSteps();

}  // namespace analytics
