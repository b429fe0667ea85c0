/*
 * Runs a crafting station that keeps its own input and output grids and borrows a window shared by
 * name. While idle, RunCraft polls SetBlueprint once a second; that adopts the window's blueprint
 * and starts a cycle when the input suffices and the results fit. OnFrame counts the cycle down,
 * lets Craft exchange input for results and starts the next one. The start of a cycle is stored
 * through oSL, so that CatchUp can make up for time spent away. Alongside, timeOfStart hands a
 * time to a slower routine that records the station's state for its visual effect.
 */
#include "crafting/CraftingLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "crafting/CraftingWindowLayout.h"
#include "crafting/bases/WithPutIn.h"
#include "crafting/effects/CraftingEffectController.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/InventoryItemUtility.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/state/GameManager.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::CraftingBlueprintLayout;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::WithPutIn;

namespace {

using EffectItem = CraftingEffectState::Item;

// The stack of the last slot holding the item; 0 when none does.
uint32_t LastStack(ItemCollectionBase* collection, uint32_t id) {
  // Stacks are not added up: slots with 20 and then 5 of the item give 5.
  uint32_t stack = 0;
  if (collection == nullptr) return 0;
  for (const auto& slot : collection->items()) {
    if (slot && slot->item() && slot->item()->ID() == id) stack = slot->item()->currentStackSize();
  }
  return stack;
}

bool Holds(ItemCollectionBase* collection, uint32_t id) {
  if (collection == nullptr) return false;
  for (const auto& slot : collection->items()) {
    if (slot && slot->item() && slot->item()->ID() == id) return true;
  }
  return false;
}

// Every filled slot as an entry of one a craft.
std::vector<EffectItem> FilledSlots(ItemCollectionBase* collection) {
  std::vector<EffectItem> filled;
  if (collection == nullptr) return filled;
  for (const auto& slot : collection->items()) {
    if (!slot || !slot->item()) continue;
    const auto& item = slot->item();
    filled.push_back({item->ID(), item->currentStackSize(), 1, item->maxStackSize()});
  }
  return filled;
}

// A plain cast would turn -1 into about four billion; here zero and anything below it give 0.
uint32_t Unsigned(int32_t amount) { return amount > 0 ? static_cast<uint32_t>(amount) : 0; }

}  // namespace

void CraftingLayout::Describe(engine::TypeDescription& t) {
  CraftingLayoutTrigger::Describe(t);
  t.Method("SpeedUpButton", &CraftingLayout::SpeedUpButton);
  t.Method("SetBlueprint", &CraftingLayout::SetBlueprint);
}

// Null when no window is set or it is of another kind, so callers test the result.
CraftingWindowLayout* CraftingLayout::stationWindow() const {
  return dynamic_cast<CraftingWindowLayout*>(craftingWindow.Get());
}

// Tells which station the window was last given to, not whether the window is open. An empty name
// never matches, so unnamed stations cannot claim the window together.
bool CraftingLayout::ShownByWindow() const {
  CraftingWindowLayout* window = stationWindow();
  return window != nullptr && !uniqueName.empty() && window->uniqueName == uniqueName;
}

// 0 means that no cycle is stored, and is also the answer without a saver.
int32_t CraftingLayout::StoredStart() const {
  ObjectSaverLoader* saver = oSL.Get();
  return saver != nullptr ? saver->LoadCraftingProgress() : 0;
}

void CraftingLayout::StoreStart(int32_t start) {
  if (ObjectSaverLoader* saver = oSL.Get()) saver->SaveCraftingProgress(start);
}

void CraftingLayout::ClearTexts() {
  if (engine::Text* text = timer.Get()) text->text.clear();
  if (engine::Text* text = costSpeedUp.Get()) text->text.clear();
}

void CraftingLayout::ShowSpeedUp(bool shown) {
  if (engine::Button* button = speedUpButton.Get()) button->gameObject().SetActive(shown);
}

void CraftingLayout::Progress(float value) {
  if (CraftingWindowLayout* window = stationWindow()) window->blueprintCraftingProgress.Repaint(value, 1);
}

void CraftingLayout::OnBegin() {
  if (CraftingWindowLayout* window = stationWindow()) {
    timer = window->timer;
    speedUpButton = window->speedUpButton;
    costSpeedUp = window->costSpeedUp;
  }
  oSL = gameObject().GetComponent<ObjectSaverLoader>();
  // A station standing in a scene is not named and loaded by the builder: it loads its grids
  // and stored start under its own unique name, as a placed one is loaded.
  if (ObjectSaverLoader* saver = oSL.Get();
      saver != nullptr && !saver->craftingLayout && !uniqueName.empty()) {
    saver->LoadBuiltObject(uniqueName);
  }
  isCrafting = false;
  timeDuration = 0;
  counter = 0;
  // With no blueprint held, the next SetBlueprint sees the window's one as new and begins a cycle
  // for it; isLoad then makes the first shown frame run CatchUp.
  currentBlueprint = nullptr;
  isLoad = true;
  craftingEffect = gameObject().GetComponent<CraftingEffect>();
  StartCraftingEffect();
  if (engine::Button* button = speedUpButton.Get())
    speedUpClick_ = button->onClick.AddListener(*this, [this] { SpeedUpButton(); });
  StartRoutine(RunCraft());
  // Set last: until then OnPause leaves the station's state alone.
  isInit = true;
}

void CraftingLayout::OnActivate() {
  auto& events = platform::Current().Events();
  setBlueprint_ = events.StartListening("SetBlueprint", [this] { SetBlueprint(); });
  changeName_ = events.StartListening("ChangeNameCraftingLayout", [this] { StartCraftingEffect(); });
}

void CraftingLayout::OnDeactivate() {
  setBlueprint_.Disconnect();
  changeName_.Disconnect();
}

void CraftingLayout::StartCraftingEffect() {
  CraftingEffect* effect = craftingEffect.Get();
  if (effect == nullptr) return;
  // Drops a time still waiting to be recorded, so that it is not written after a change of name.
  timeOfStart = kNothingToWrite;
  effect->StartShowingEffect(uniqueName);
  StartRoutine(SaveStateForCraftingEffect_Corot());
}

// Writes at most one record per period, however often timeOfStart was set in between.
engine::Routine CraftingLayout::SaveStateForCraftingEffect_Corot() {
  while (true) {
    co_await engine::WaitSeconds{CraftingEffectController::PERIODICITY_Saving};
    if (craftingEffect && timeOfStart >= 0) {
      const int32_t time = timeOfStart;
      // Reset before the write, so the same time is recorded once. A time of 0 passes the test
      // above and is recorded too.
      timeOfStart = kNothingToWrite;
      SaveStateForCraftingEffect(time);
    }
  }
}

void CraftingLayout::SaveStateForCraftingEffect(int32_t time) {
  // An empty record is passed on as well, which tells the effect that there is nothing to
  // describe.
  if (CraftingEffect* effect = craftingEffect.Get()) effect->State(EffectRecord(time));
}

// Describes the station by its latest layout: what each cell's item has in stock and needs per
// craft, and the same for the results. Without a layout, or with a full output, it lists just the
// output's slots. It is empty when both grids are, or when there is input but neither a layout nor
// output.
std::optional<CraftingEffectState> CraftingLayout::EffectRecord(int32_t time) {
  ItemCollectionBase* input = craftingItemsCollection.Get();
  CraftingWindowLayout* window = stationWindow();
  // While the window shows this station, its reward grid is read in place of the station's own.
  ItemCollectionBase* output = ShownByWindow() && window != nullptr
                                   ? window->storeRewardUIItemsInCollection.Get()
                                   : craftingRewardItemsCollection.Get();
  const bool outputHolds = IsFillCollectionBase(output);
  if (!IsFillCollectionBase(input) && !outputHolds) return std::nullopt;
  // Refreshes lastLayout first; if no layout is complete now, the one from the last craft still
  // serves.
  SetCurrentBluePrintLayout();
  if (lastLayout != nullptr && lastBlueprint) {
    std::vector<EffectItem> items;
    lastLayout->ForEachCell([&](uint32_t, const CraftingBlueprintLayout::Cell& cell) {
      if (!cell.item) return;
      const uint32_t id = cell.item->ID();
      uint32_t perCraft = 0;
      lastLayout->ForEachCell([&](uint32_t, const CraftingBlueprintLayout::Cell& other) {
        // Not a sum: when several cells hold the same item, the last one's amount stands.
        if (other.item && other.item->ID() == id) perCraft = Unsigned(other.amount);
      });
      items.push_back({id, LastStack(input, id), perCraft, cell.item->maxStackSize()});
    });
    std::vector<EffectItem> rewards;
    bool full = false;
    for (const auto& row : lastBlueprint->resultItems) {
      if (!row.item) continue;
      const uint32_t id = row.item->ID();
      const uint32_t held = LastStack(output, id);
      rewards.push_back({id, held, row.amount, row.item->maxStackSize()});
      // The output cannot take another craft of this row: the last row decides.
      if (outputHolds) {
        // With a maximum of 20 and 5 a craft, 15 held still leaves room, while 16 counts as full
        // because 20 - 5 < 16. The difference is signed, so an amount above the maximum goes below
        // zero instead of wrapping.
        full = !Holds(output, id) ||
               static_cast<int64_t>(row.item->maxStackSize()) - static_cast<int64_t>(row.amount) < held;
      }
    }
    CraftingEffectState record = full ? CraftingEffectState({}, FilledSlots(output), time)
                                      : CraftingEffectState(std::move(items), std::move(rewards), time);
    record.durationOneCraft = lastBlueprint->craftingTimeDuration;
    return record;
  }
  if (!outputHolds) return std::nullopt;
  CraftingEffectState record({}, FilledSlots(output), time);
  record.durationOneCraft = 1;
  return record;
}

// Retries an idle station, so one that lacked input or room starts about a second after that
// changes, with no event needed. A running cycle is left alone.
engine::Routine CraftingLayout::RunCraft() {
  while (true) {
    co_await engine::WaitSeconds{1};
    if (!isCrafting) SetBlueprint();
  }
}

bool CraftingLayout::OnTriggerUsed(Velkin::General::Player* player) {
  CraftingWindowLayout* window = stationWindow();
  if (window != nullptr) {
    // From here on ShownByWindow holds for this station and fails for one of another name. It must
    // come before the base call, which then works on a window already cleared of the previous
    // station's contents.
    window->uniqueName = uniqueName;
    StartRoutine(window->SetDescriptionSlotResult2());
    ClearTexts();
    window->blueprintCraftingProgress.Repaint(0, 1);
    ShowSpeedUp(isCrafting);
    // Through the slots' own setters: emptying the window must not make the stations follow a grid
    // that is about to be replaced.
    for (ItemCollectionBase* grid :
         {window->mainItemsCollection.Get(), window->storeRewardUIItemsInCollection.Get()}) {
      if (grid == nullptr) continue;
      for (uint32_t s = 0; s < grid->collectionSize(); ++s) {
        (*grid)[s]->item(nullptr);
        grid->RepaintSlot(s);
      }
    }
  }
  return CraftingLayoutTrigger::OnTriggerUsed(player);
}

// Needs currentBlueprint to be set. It shows the speed-up button, so it is called only while the
// window shows this station, and it leaves storing the start to the caller.
void CraftingLayout::StartCycle() {
  counter = timeDuration = currentBlueprint->craftingTimeDuration;
  isCrafting = true;
  if (CraftingEffect* effect = craftingEffect.Get()) effect->SetActiveSound(true);
  ShowSpeedUp(true);
}

// Brings the station in line with the window's blueprint: a different one discards the cycle's
// progress, none at all stops the station, and an idle station begins a cycle if it can. Calling
// it again during a cycle of the same blueprint does not restart the countdown.
void CraftingLayout::SetBlueprint() {
  if (!ShownByWindow()) return;
  // The window's own handlers run before the grid links write a change back: read the window.
  if (isOpen()) CopyItemsFromUIToDataCollection();
  CraftingWindowLayout* window = stationWindow();
  if (window->currentBlueprint) {
    if (window->currentBlueprint != currentBlueprint) {
      isCrafting = false;
      timeDuration = 0;
      counter = 0;
      ClearTexts();
      ShowSpeedUp(false);
    }
    currentBlueprint = window->currentBlueprint;
    if (!isCrafting && CanCraft(currentBlueprint)) {
      StartCycle();
      // A stored start other than 0 belongs to a cycle from before loading or a pause, so it is
      // kept and isLoad stays up for CatchUp. With 0 there is nothing to make up for, and the
      // cycle is stamped now.
      if (oSL && StoredStart() == 0) {
        isLoad = false;
        StoreStart(GameManager::CurrentDate());
      }
    }
  } else {
    isCrafting = false;
    timeDuration = 0;
    counter = 0;
    currentBlueprint = nullptr;
    ClearTexts();
    ShowSpeedUp(false);
    // Without a blueprint the cycle is given up for good, so no later CatchUp may count from its
    // start.
    if (StoredStart() != 0) StoreStart(0);
  }
  timeOfStart = StoredStart();
}

// Replays the cycles that fit between the stored start and now. With a duration of 60 and 150
// seconds gone it crafts twice, leaves 30 on the counter and stores a start 30 seconds back.
void CraftingLayout::CatchUp() {
  isLoad = false;
  if (!oSL || timeDuration <= 0) return;  // a cycle of no length crafts once a frame instead
  const int32_t start = StoredStart();
  const int64_t now = GameManager::CurrentDate();
  // In 64 bits: a stored start and now may lie the whole 32-bit range apart.
  if (start == 0 || now - start <= 0) return;
  float elapsed = static_cast<float>(now - start);
  float c = counter;
  while (true) {
    if (c > elapsed) {
      counter = c - elapsed;
      const int64_t stored = now - static_cast<int64_t>(elapsed);
      StoreStart(static_cast<int32_t>(std::clamp<int64_t>(stored, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max())));
      return;
    }
    if (!CanCraft(currentBlueprint)) {
      // Input or room has run out. At 0 the counter lets OnFrame end the cycle in this same frame,
      // where Craft checks again and takes nothing.
      counter = 0;
      StoreStart(0);
      return;
    }
    Craft();
    // Craft itself leaves counter as it was, so each round takes one full duration off elapsed.
    c = counter;
    elapsed -= c;
  }
}

// The countdown goes on while the window shows another station; only the texts, the bar, the
// button and CatchUp wait for this one to be shown.
void CraftingLayout::OnFrame() {
  if (!isCrafting) return;
  const bool shown = ShownByWindow();
  if (shown) {
    if (isLoad) CatchUp();
    if (engine::Text* text = timer.Get()) text->text = TimerText(counter);
    if (engine::Text* text = costSpeedUp.Get()) text->text = platform::culture::FormatInt(CountCostSpeedUp());
    // The finished share: 45 of 60 seconds left gives 0.25. A cycle of no length shows as full,
    // which also avoids dividing by zero.
    Progress(timeDuration > 0 ? 1 - std::clamp(counter / timeDuration, 0.0f, 1.0f) : 1.0f);
  }
  counter -= engine().Time().DeltaTime();
  if (counter > 0) return;
  if (shown) {
    ClearTexts();
    ShowSpeedUp(false);
    Progress(0);
  }
  Craft();
  isCrafting = false;
  // Cleared before the check for a further cycle, so a station that stops here leaves no start
  // behind. A new cycle is stamped with its own.
  StoreStart(0);
  if (currentBlueprint && CanCraft(currentBlueprint)) {
    counter = timeDuration = currentBlueprint->craftingTimeDuration;
    isCrafting = true;
    if (CraftingEffect* effect = craftingEffect.Get()) effect->SetActiveSound(true);
    // Unlike StartCycle, this restart also happens unseen, so the shared button is touched only
    // when the window shows this station.
    if (shown) ShowSpeedUp(true);
    StoreStart(GameManager::CurrentDate());
  }
}

// On return the running cycle is dropped from memory but its stored start is kept. Once the window
// shows the station, SetBlueprint begins the cycle again and CatchUp adds the time away.
void CraftingLayout::OnPause(bool paused) {
  if (paused || !isInit) return;
  isCrafting = false;
  timeDuration = 0;
  counter = 0;
  currentBlueprint = nullptr;
  isLoad = true;
}

// Finds an enabled layout whose input the station holds: the first one, or with `last` the final
// one in the list. The result points into the blueprint, so it must not outlive it. Null also
// stands for a missing blueprint or input grid.
const CraftingBlueprintLayout* CraftingLayout::CompleteLayout(const Blueprint& blueprint, bool last) const {
  ItemCollectionBase* input = craftingItemsCollection.Get();
  if (!blueprint || input == nullptr) return nullptr;
  const CraftingBlueprintLayout* found = nullptr;
  for (const auto& layout : blueprint->blueprintLayouts) {
    if (!layout.enabled) continue;
    std::map<uint32_t, uint64_t> needed;
    layout.ForEachCell([&needed](uint32_t, const CraftingBlueprintLayout::Cell& cell) {
      // Summed per item: cells asking for 3 and 2 of the same item need 5 together, where a check
      // cell by cell would be content with 3.
      if (cell.IsInput()) needed[cell.item->ID()] += static_cast<uint64_t>(cell.amount);
    });
    bool complete = true;
    for (const auto& [id, amount] : needed) complete = complete && input->GetItemCount(id) >= amount;
    if (!complete) continue;
    found = &layout;
    if (!last) break;
  }
  return found;
}

// A station without an input grid skips the input test. With an output grid the answer is whether
// the results fit; the currency cost is looked at only without one, and failing that test also
// shows the player a message.
bool CraftingLayout::CanCraft(const Blueprint& blueprint) {
  if (!currentBlueprint || !blueprint) return false;
  if (craftingItemsCollection && CompleteLayout(blueprint, false) == nullptr) return false;
  if (craftingRewardItemsCollection) return CanAddItemsReward(blueprint);
  const auto& cost = blueprint->craftingCost;
  const bool bank = craftingCategory() && craftingCategory()->alsoScanBankForRequiredItems;
  if (!cost || !cost->currency || InventoryManager::CanRemoveCurrency(*cost, true, bank)) return true;
  if (auto* access = Velkin::Pallimor::IInventoryAccess::Find()) {
    access->langDatabase()->userNotEnoughGold.Show(
        {blueprint->name(), blueprint->description(), "1", cost->ToString(1, "")});
  }
  return false;
}

bool CraftingLayout::CanAddItemsReward(const Blueprint& blueprint) {
  ItemCollectionBase* output = craftingRewardItemsCollection.Get();
  if (output == nullptr || !blueprint) return false;
  auto rewards = Velkin::Pallimor::InventoryItemUtility::RowsToItems(blueprint->resultItems, true);
  // Tested through WithPutIn, as Craft does its adding, so both run under the same conditions on
  // the output grid.
  return WithPutIn(*output, [&] { return output->CanAddItems(rewards); });
}

// Exchanges one layout's input for the blueprint's results, or changes neither grid. It repeats
// the checks itself, so a cycle whose input was removed midway yields nothing. The window is
// refreshed either way.
bool CraftingLayout::Craft() {
  bool crafted = false;
  if (Blueprint blueprint = currentBlueprint) {
    lastBlueprint = blueprint;
    // Cleared here and set again only after input was taken, so a failed craft leaves no layout
    // behind.
    lastLayout = nullptr;
    ItemCollectionBase* input = craftingItemsCollection.Get();
    ItemCollectionBase* output = craftingRewardItemsCollection.Get();
    const CraftingBlueprintLayout* layout = input != nullptr ? CompleteLayout(blueprint, false) : nullptr;
    // Nothing is taken for results that do not fit, and nothing is given without a layout taken.
    if ((input == nullptr || layout != nullptr) && CanAddItemsReward(blueprint)) {
      if (layout != nullptr) {
        layout->ForEachCell([input](uint32_t, const CraftingBlueprintLayout::Cell& cell) {
          if (cell.IsInput()) input->RemoveItem(cell.item->ID(), static_cast<uint32_t>(cell.amount));
        });
        lastLayout = layout;
      }
      auto rewards = Velkin::Pallimor::InventoryItemUtility::RowsToItems(blueprint->resultItems, true);
      // output cannot be null here: CanAddItemsReward returns false without an output grid.
      WithPutIn(*output, [&] { return output->AddItems(rewards); });
      if (CraftingWindowLayout* window = stationWindow()) window->SetDescriptionSlotResult();
      crafted = true;
    }
    timeOfStart = GameManager::CurrentDate();
  }
  if (ShownByWindow()) {
    CopyItemsFromDataCollectionToUI();
    if (CraftingWindowLayout* window = stationWindow()) {
      if (ItemCollectionBase* main = window->mainItemsCollection.Get()) {
        for (uint32_t s = 0; s < main->collectionSize(); ++s) {
          auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*main)[s]);
          window->SetDescriptionSlot(shown != nullptr ? dynamic_cast<ItemCollectionSlot*>(shown->view())
                                                      : nullptr);
        }
      }
    }
  }
  return crafted;
}

// The whole duration picks the scale, the time left picks the price. Up to 420 seconds it is 2 a
// minute, rounded up: 90 seconds left cost 3. Longer cycles never cost less than 14, even with 10
// seconds left.
int32_t CraftingLayout::CountCostSpeedUp() const {
  const float c = counter;
  if (timeDuration <= 420) return static_cast<int32_t>(std::ceil(2 * c / 60));
  if (c <= 480) return 14;
  if (c <= 600) return 15;
  if (c <= 1200) return 16;
  if (c <= 1800) return 17;
  if (c <= 2400) return 18;
  if (c <= 3000) return 19;
  return 20;
}

// Many stations may listen to the one button, so only the station shown reacts.
void CraftingLayout::SpeedUpButton() {
  if (!ShownByWindow()) return;
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  const int32_t price = CountCostSpeedUp();
  if (game->gold() >= static_cast<float>(price)) {
    game->SaveGold(game->gold() - static_cast<float>(price));
    // The cycle is not finished here: the next OnFrame finds the counter used up and completes it
    // in the usual way.
    counter = 0;
    return;
  }
  game->OpenStore("Speed up crafting", "coins");
  if (CraftingWindowLayout* window = stationWindow()) {
    if (auto* w = window->window()) w->Hide();
  }
}

// Prefers the current blueprint and falls back on the last one crafted. When neither check finds a
// complete layout, the stored pair stays as it was. Both are set together, because the layout lies
// inside the blueprint.
void CraftingLayout::SetCurrentBluePrintLayout() {
  if (!craftingItemsCollection) return;
  Blueprint blueprint = currentBlueprint ? currentBlueprint : lastBlueprint;
  if (!blueprint) return;
  if (const CraftingBlueprintLayout* layout = CompleteLayout(blueprint, true)) {
    lastBlueprint = blueprint;
    lastLayout = layout;
  }
}

bool CraftingLayout::IsFillCollectionBase(ItemCollectionBase* collection) {
  if (collection == nullptr) return false;
  for (const auto& slot : collection->items()) {
    if (slot && slot->item()) return true;
  }
  return false;
}

// Fractions are cut off, so 59.9 shows 59 seconds, and 3725 splits into 1 hour, 2 minutes and 5
// seconds. Zero, negative values and NaN all show as 0.
std::string CraftingLayout::TimerText(float seconds) {
  // Whole seconds, never cast from a float past what 32 bits hold (or from NaN).
  const int32_t n = seconds > 0 ? static_cast<int32_t>(std::min(seconds, 2.0e9f)) : 0;
  using platform::culture::FormatInt;
  if (n >= 3600)
    return FormatInt(n / 3600) + " h " + FormatInt((n % 3600) / 60, 2) + " m " + FormatInt(n % 60, 2) + " s";
  if (n >= 60) return FormatInt(n / 60) + " m " + FormatInt(n % 60, 2) + " s";
  return FormatInt(n % 60) + " s";
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::CraftingLayout, "Tessaro.Inventory.CraftingLayout");
