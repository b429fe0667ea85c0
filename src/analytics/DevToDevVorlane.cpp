/*
 * Turns each game event into three reports, one per service. An operation packs its arguments,
 * Prepare joins them with the event's row and the player level, and Values resolves the row's keys
 * again for each service under that service's names. Send runs this path in a fixed order, while
 * InAppPurchase and BlogTap call the same parts themselves because they need a step in between.
 * The attribution values go through one shared member list, so a report has to be finished before
 * the next one fills it. OnCreate must run before OnBegin, which hands on the credentials it
 * stored.
 */
#include "analytics/DevToDevVorlane.h"

#include "analytics/AnalyticsSettings.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/Services.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"

ENGINE_REGISTER(DevToDevVorlane);

using analytics::AnalyticsCall;
using analytics::EventId;
using analytics::ValueKind;

namespace {
// Gives a value as text: a text comes back unchanged and the integer 12 becomes "12". Anything
// that is not text must hold a 32-bit integer, otherwise std::get throws.
std::string Decimal(const platform::ServiceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<std::int32_t>(value));
}
}  // namespace

void DevToDevVorlane::Describe(engine::TypeDescription& t) {
  t.Method("TutorialName", &DevToDevVorlane::TutorialName);
}

void DevToDevVorlane::OnCreate() {
  // A copy that fails to claim the instance stops here, so it neither reads credentials nor starts
  // the social SDK again.
  if (!ClaimInstance(true)) return;
  // Credentials reads the services directly, so it does not matter whether the neighbour's
  // OnCreate has run yet. Without that component the credential fields stay empty.
  if (const auto* settings = gameObject().GetComponent<AnalyticsSettings>()) {
    const auto credentials = settings->Credentials();
    if (!credentials.empty()) {
      androidAppId = credentials[0].key;
      androidAppSecret = credentials[0].secret;
    }
    if (credentials.size() > 1) {
      iosAppId = credentials[1].key;
      iosAppSecret = credentials[1].secret;
    }
  }
  auto& social = platform::Current().Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  // The callbacks may arrive after this object is gone, so they hold a Ref and test it before each
  // call instead of capturing a bare pointer.
  engine::Ref<DevToDevVorlane> self(this);
  social.Init(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool shown) {
        if (self) self->OnVisibility(shown);
      });
}

void DevToDevVorlane::InitCallback() {
  auto& social = platform::Current().Social();
  // The callback alone does not prove success, so the state is asked again before the activation.
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    platform::DevLog("DevToDevVorlane: the social SDK failed to initialise");
  }
}

// Scale 0 stops scaled game time while the game is covered, and 1 runs it at normal speed again.
void DevToDevVorlane::OnVisibility(bool gameShown) { engine().Time().TimeScale(gameShown ? 1.0f : 0.0f); }

void DevToDevVorlane::OnBegin() {
  // A copy that lost the claim in OnCreate holds no credentials and must not start the services.
  if (Instance() != this) return;
  auto& services = platform::Current();
  const std::string& developerKey = services.Settings().Get("attributionDevKey");
  services.Attribution().SetDeveloperKey(developerKey);
  // The first pair serves every platform.
  services.Analytics().Initialize(androidAppId, androidAppSecret);
  services.Attribution().SetAppId(services.Settings().Get("appId"));
  // Start comes last, once the developer key and the app id have been set.
  services.Attribution().Start(developerKey, gameObject().Name());
}

void DevToDevVorlane::OnRemove() { ReleaseInstance(); }

std::string DevToDevVorlane::GetLocation() const {
  // The scene is tested first, so a location1 still set from the last visit does not hide that the
  // map is open.
  if (engine().Scenes().ActiveScene().name == "Locations") return "Map";
  return location1.empty() ? "Home" : location1;
}

// Leaves the active scene out, so a trip reported from the map names its destination and not
// "Map".
std::string DevToDevVorlane::GetLocationVisited() const { return location1.empty() ? "Home" : location1; }

std::string DevToDevVorlane::GetLocationLeft() const { return location2.empty() ? "Home" : location2; }

// --- the send routine ---------------------------------------------------------------------

DevToDevVorlane::Prepared DevToDevVorlane::Prepare(EventId id, std::vector<platform::ServiceValue> args) {
  // The row is kept by pointer, so the event table must outlive the prepared event. The level
  // starts at 0.
  Prepared event{&analytics::Event(id), 0, std::move(args), {}};
  for (const auto& key : event.row->keys) {
    // The level is looked up only for rows that use it, and one reading serves every Level key and
    // all three services, so their reports agree. Without a GameManager it is 0.
    if (key.kind == ValueKind::Level) {
      const GameManager* manager = GameManager::Instance();
      event.level = manager ? manager->LVL() : 0;
      break;
    }
  }
  return event;
}

// Builds one value per key of the row, in row order. Only Text, Int and Composed keys use up an
// argument: with the kinds Text, Home, Int and the arguments "Axe" and 3, the values are "Axe",
// "Home", 3. Counting restarts on each call, so every service sees the same arguments.
platform::ServiceParams DevToDevVorlane::Values(const Prepared& event, Phase phase) const {
  platform::ServiceParams values;
  std::size_t next = 0;
  for (const auto& key : event.row->keys) {
    const std::string_view name = phase == Phase::Analytics     ? key.analytics
                                  : phase == Phase::Attribution ? key.attribution
                                                                : key.social;
    platform::ServiceValue value;
    switch (key.kind) {
      case ValueKind::Text:
      case ValueKind::Int:
      case ValueKind::Composed:
        // A missing argument becomes an empty text instead of reading past the end, and surplus
        // arguments are ignored.
        value = next < event.args.size() ? event.args[next] : platform::ServiceValue{std::string()};
        ++next;
        break;
      case ValueKind::Location: value = GetLocation(); break;
      case ValueKind::Level: value = event.level; break;
      case ValueKind::Home: value = std::string("Home"); break;
      case ValueKind::Map: value = std::string("Map"); break;
    }
    // Keys with an empty name are added too, so that positions in the result match the row.
    // SendAnalytics reads its special calls by position.
    values.push_back({std::string(name), std::move(value)});
  }
  return values;
}

void DevToDevVorlane::SendAnalytics(const Prepared& event) {
  auto& sdk = platform::Current().Analytics();
  const auto values = Values(event, Phase::Analytics);
  // Yields 0 when the position is past the end or the value is not an integer. textAt yields an
  // empty text past the end and turns integers into decimals.
  auto intAt = [&](std::size_t i) {
    const auto* number = i < values.size() ? std::get_if<std::int32_t>(&values[i].value) : nullptr;
    return number ? *number : 0;
  };
  auto textAt = [&](std::size_t i) { return i < values.size() ? Decimal(values[i].value) : std::string(); };
  switch (event.row->call) {
    case AnalyticsCall::Custom: {
      platform::ServiceParams params;
      for (const auto& value : values) {
        // An empty name marks a key that the analytics service does not get, so it is dropped only
        // here.
        if (!value.key.empty()) params.push_back(value);
      }
      sdk.CustomEvent(event.network.empty() ? std::string(event.row->analytics) : event.network, params);
      break;
    }
    // This and the next two calls take values by position and ignore the key names, so reordering
    // such a row's keys changes what is sent.
    case AnalyticsCall::LevelUp: sdk.LevelUp(intAt(0)); break;
    case AnalyticsCall::Progression: sdk.ProgressionStart(event.row->analytics, textAt(0), intAt(1)); break;
    case AnalyticsCall::StorePurchase:
      sdk.StorePurchase(textAt(0), textAt(1), intAt(2), intAt(3), textAt(4));
      break;
  }
}

// Keeps each key once: adding "a" with "1" and then "a" with "2" leaves a single entry holding "2"
// in its first place.
void DevToDevVorlane::AddAttributionValue(const std::string& key, std::string value) {
  for (auto& entry : af_eventValue) {
    if (entry.key == key) {
      entry.value = std::move(value);
      return;
    }
  }
  af_eventValue.push_back({key, std::move(value)});
}

void DevToDevVorlane::SendAttribution(const Prepared& event) {
  // The list is shared with Tutorial, so it is emptied before filling and again after the report.
  af_eventValue.clear();
  for (const auto& value : Values(event, Phase::Attribution))
    AddAttributionValue(value.key, Decimal(value.value));
  const std::string name =
      event.network.empty() ? std::string(event.row->attribution) : "af_" + event.network;
  platform::Current().Attribution().RichEvent(name, af_eventValue);
  af_eventValue.clear();
}

void DevToDevVorlane::SendSocial(const Prepared& event) {
  const std::string name = event.network.empty() ? std::string(event.row->social) : "fb_" + event.network;
  // Integers stay numbers here, whereas SendAttribution turns every value into text.
  platform::Current().Social().LogAppEvent(name, std::nullopt, Values(event, Phase::Social));
}

void DevToDevVorlane::Send(EventId id, std::initializer_list<platform::ServiceValue> args) {
  const Prepared event = Prepare(id, std::vector<platform::ServiceValue>(args));
  // Runs after the level has been read and before SendAttribution, because Tutorial fills and
  // clears the same attribution list. Step 0 means the row has none.
  if (event.row->tutorialStep != 0) Tutorial(event.row->tutorialStep);
  SendAnalytics(event);
  SendAttribution(event);
  SendSocial(event);
}

// --- tutorial steps -----------------------------------------------------------------------

void DevToDevVorlane::Tutorial(std::int32_t step) {
  const auto steps = analytics::TutorialSteps();
  // Steps count from 1, so step 3 reads entry 2, and numbers outside the table are ignored. The
  // table must be sorted by step without gaps, since the row's own number is not compared.
  if (step < 1 || step > static_cast<std::int32_t>(steps.size())) return;
  const auto& row = steps[static_cast<std::size_t>(step - 1)];
  const std::string flag(row.flag);
  // The stored flag makes a repeated call return before anything is sent.
  if (PlayerPrefsX::GetBool(flag, false)) return;
  const std::string number = std::to_string(step);
  const std::string description(row.description);
  platform::Current().Analytics().TutorialStep(step);
  af_eventValue.clear();
  AddAttributionValue("af_step_" + number, description);
  platform::Current().Attribution().RichEvent("af_tutorial_completion", af_eventValue);
  // Leaves the list empty for the event whose Send may have started this step.
  af_eventValue.clear();
  platform::Current().Social().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                                           {{"fb_content_id", "tutorial_step_" + number},
                                            {"fb_description", description},
                                            {"fb_success", number}});
  // Set last, so a step counts as reported only after all three calls have returned.
  PlayerPrefsX::SetBool(flag, true);
}

// The numbers in these seven methods select table rows, so they must change together with the
// table's order.
void DevToDevVorlane::TutorialName() { Tutorial(1); }
void DevToDevVorlane::TutorialMove() { Tutorial(2); }
void DevToDevVorlane::TutorialItem() { Tutorial(3); }
void DevToDevVorlane::TutorialBuilding() { Tutorial(4); }
void DevToDevVorlane::TutorialCrafing() { Tutorial(5); }
void DevToDevVorlane::TutorialBag() { Tutorial(6); }
void DevToDevVorlane::TutorialMap() { Tutorial(7); }

// --- the events ---------------------------------------------------------------------------

void DevToDevVorlane::AppLaunch(const std::string& way) { Send(EventId::AppLaunch, {way}); }
void DevToDevVorlane::OpenLicenseAgreement() { Send(EventId::OpenLicenseAgreement, {std::string("true")}); }
void DevToDevVorlane::LicenseAgreement(const std::string& decision) {
  Send(EventId::LicenseAgreement, {decision});
}
// The cast drops the fraction, so 7.9 is reported as 7. The level must fit a 32-bit integer.
void DevToDevVorlane::LevelUp(float level) { Send(EventId::LevelUp, {static_cast<std::int32_t>(level)}); }

void DevToDevVorlane::Progression() {
  const GameManager* manager = GameManager::Instance();
  const auto difficulty = static_cast<std::int32_t>(manager ? manager->difficulty : DifficultyType::None);
  // Only the difficulty is passed, yet the progression call reads it at position 1, so the row's
  // first key has to be of a kind that takes no argument.
  Send(EventId::Progression, {difficulty});
}

void DevToDevVorlane::MapOpen() {
  Send(EventId::MapOpen, {GetLocationLeft()});
  // The way and price are reset after the report, so a ChangeLocation that follows with neither
  // changed sends "Enter_0".
  mapWay = "Enter";
  mapWayPrice = 0;
}

// Reads the location and way fields, so they must be up to date before the call. With location2
// empty, location1 "Forest", way "Enter" and price 0 it sends "Home_Forest" and "Enter_0".
void DevToDevVorlane::ChangeLocation() {
  Send(EventId::ChangeLocation,
       {GetLocationLeft() + "_" + GetLocationVisited(), mapWay + "_" + std::to_string(mapWayPrice)});
}

void DevToDevVorlane::RunTap(std::int32_t price) { Send(EventId::RunTap, {price}); }

void DevToDevVorlane::GetObject(const std::string& itemName, bool check) {
  // The outcome texts are sent as data, and TakingMailedItems uses the same pair, so a change
  // belongs in both.
  Send(EventId::GetObject, {itemName, std::string(check ? "Ok" : "Inventories is full")});
}

void DevToDevVorlane::SearchObjectsStart() { Send(EventId::SearchObjectsStart, {}); }

void DevToDevVorlane::Fight(const std::string& enemyName, int damageOverall, int damageResist,
                            const std::string& outcome) {
  Send(EventId::Fight, {enemyName, damageOverall, damageResist, outcome});
}

void DevToDevVorlane::BackpackOpen() { Send(EventId::BackpackOpen, {}); }
void DevToDevVorlane::ChooseItem(const std::string& itemName) { Send(EventId::ChooseItem, {itemName}); }

void DevToDevVorlane::TakeStock(const std::string& itemName, int amount, const std::string& result) {
  Send(EventId::TakeStock, {itemName, amount, result});
}

void DevToDevVorlane::HoldOverStock(const std::string& itemName, int amount, const std::string& holder) {
  Send(EventId::HoldOverStock, {itemName, amount, holder});
}

void DevToDevVorlane::SeparateItem(const std::string& itemName, std::int32_t parts) {
  Send(EventId::SeparateItem, {itemName, parts});
}

void DevToDevVorlane::DropItems(const std::string& itemName) { Send(EventId::DropItems, {itemName}); }
void DevToDevVorlane::OpenDealBox(const std::string& givenItem) { Send(EventId::OpenDealBox, {givenItem}); }
void DevToDevVorlane::BuildingMenuOpen() { Send(EventId::BuildingMenuOpen, {}); }

void DevToDevVorlane::BuildingItemSelect(const std::string& itemName) {
  Send(EventId::BuildingItemSelect, {itemName});
}

void DevToDevVorlane::FurnitureItemSelect(const std::string& itemName) {
  // Kept until the next selection; PlacingBuildingItem does not clear it, so several placements in
  // a row report the same piece.
  furnitureItem = itemName;
  Send(EventId::FurnitureItemSelect, {furnitureItem});
}

void DevToDevVorlane::PlacingBuildingItem(const std::string& type, const std::string& itemName) {
  Send(EventId::PlacingBuildingItem, {type, type == "Furniture" ? furnitureItem : itemName});
}

void DevToDevVorlane::BlueprintsOpen() { Send(EventId::BlueprintsOpen, {}); }

void DevToDevVorlane::SelectItemForCraft(const std::string& section, const std::string& item) {
  Send(EventId::SelectItemForCraft, {section, item});
}

void DevToDevVorlane::CraftButtonTap(const std::string& section, const std::string& itemName,
                                     const std::string& result) {
  Send(EventId::CraftButtonTap, {section, itemName, result});
}

void DevToDevVorlane::ResetButtonTap(const std::string& decision) {
  Send(EventId::ResetButtonTap, {decision});
}
void DevToDevVorlane::QuestMenuOpen(std::int32_t number) { Send(EventId::QuestMenuOpen, {number}); }

void DevToDevVorlane::NewQuest(const std::string& questLocation, const std::string& questItem) {
  // Both parts travel as one argument: "Forest" and "Wood" become "Forest_Wood". QuestComplete
  // joins them the same way, which lets the two events be matched.
  Send(EventId::NewQuest, {questLocation + "_" + questItem});
}

void DevToDevVorlane::QuestComplete(const std::string& questLocation, const std::string& questItem) {
  Send(EventId::QuestComplete, {questLocation + "_" + questItem});
}

void DevToDevVorlane::Deal(const std::string& receivedItems) { Send(EventId::Deal, {receivedItems}); }
void DevToDevVorlane::Raiders(const std::string& decision) { Send(EventId::Raiders, {decision}); }
void DevToDevVorlane::Death(const std::string& aliveTime) { Send(EventId::Death, {aliveTime}); }
void DevToDevVorlane::ResurrectTap() { Send(EventId::ResurrectTap, {}); }
void DevToDevVorlane::ReanimateTap() { Send(EventId::ReanimateTap, {}); }
void DevToDevVorlane::SettingsOpen() { Send(EventId::SettingsOpen, {}); }
void DevToDevVorlane::RulesTap() { Send(EventId::RulesTap, {}); }
void DevToDevVorlane::ExitTap(const std::string& decision) { Send(EventId::ExitTap, {decision}); }

// Does not go through Send, because the Purchase event is reported between this event's analytics
// call and its other two. The event is prepared once up front, so the level is the same before and
// after the nested report.
void DevToDevVorlane::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType,
                                    std::int32_t purchaseAmount, std::int32_t purchasePrice,
                                    const std::string& purchaseCurrency) {
  const Prepared event = Prepare(EventId::InAppPurchase,
                                 {purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency});
  SendAnalytics(event);
  // "Purchase" sends and clears its attribution values before these are added.
  Purchase("For coins", purchaseId, purchaseAmount);
  SendAttribution(event);
  SendSocial(event);
}

void DevToDevVorlane::Purchase(const std::string& type, const std::string& packName, std::int32_t number) {
  const Store* store = Store::Instance();
  // Without a Store the category is an empty text. A pack "gold" with number 100 is reported as
  // "gold_100".
  Send(EventId::Purchase,
       {store ? store->GetCategory() : std::string(), type, packName + "_" + std::to_string(number)});
}

void DevToDevVorlane::ShopOpen(const std::string& source) { Send(EventId::ShopOpen, {source}); }

void DevToDevVorlane::SelectPaidItem(const std::string& packName, const std::string& type) {
  const Store* store = Store::Instance();
  Send(EventId::SelectPaidItem, {store ? store->GetCategory() : std::string(), packName, type});
}

void DevToDevVorlane::TakingMailedItems(const std::string& itemName, bool check, std::int32_t number) {
  Send(EventId::TakingMailedItems, {itemName, std::string(check ? "Ok" : "Inventories is full"), number});
}

void DevToDevVorlane::WatchVideo() { Send(EventId::WatchVideo, {}); }
void DevToDevVorlane::WheelSpinStart() { Send(EventId::WheelSpinStart, {}); }
void DevToDevVorlane::WheelSpinStop(const std::string& itemName) { Send(EventId::WheelSpinStop, {itemName}); }

void DevToDevVorlane::ReplenishEnergyForRunning(const std::string& decision) {
  // The price comes from the runPrice field, which must be set before this call, and goes ahead of
  // the decision to match the argument order.
  Send(EventId::ReplenishEnergyForRunning, {runPrice, decision});
}

void DevToDevVorlane::ShowSpecialOffer(const std::string& name) { Send(EventId::ShowSpecialOffer, {name}); }
void DevToDevVorlane::BuySpecialOffer(const std::string& name) { Send(EventId::BuySpecialOffer, {name}); }

void DevToDevVorlane::BlogTap(const std::string& network) {
  Prepared event = Prepare(EventId::BlogTap, {});
  // Set between preparing and sending, which is why Send is not used. "Vk blog tap" goes out under
  // that name, as "af_Vk blog tap" and as "fb_Vk blog tap". An empty network would fall back to
  // the row's own names.
  event.network = network;
  SendAnalytics(event);
  SendAttribution(event);
  SendSocial(event);
}
