/*
 * Shows a crafting category's blueprint and answers the crafting checks for its own queue and for
 * stations that open it. A selected blueprint becomes an order in the bound progress container,
 * which calls back through the validator methods to test the order, take the inputs and give the
 * results. UseWithTrigger puts a station's grids, and normally its queue, in place of the window's
 * own; UnUseWithTrigger returns to a new queue of its own. Queue events are repeated on the
 * window's signals, so listeners survive a change of queue. OnCreate makes the first queue and the
 * subscriptions.
 */
#include "crafting/bases/CraftingWindowBase.h"

#include <algorithm>
#include <map>
#include <optional>

#include "analytics/DevToDevVorlane.h"
#include "crafting/bases/WithPutIn.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/InventoryItemUtility.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/UIWindow.h"
#include "platform/culture/IntegerText.h"

namespace Velkin::Pallimor {
namespace {

using Items = ItemCollectionBase::Items;

LangDatabase* Lang() {
  IInventoryAccess* access = IInventoryAccess::Find();
  return access != nullptr ? access->langDatabase() : nullptr;
}

bool Bank(const CraftInfo& info) { return info.category && info.category->alsoScanBankForRequiredItems; }

// The result rows of `crafts` crafts as one item per result item, its stack the summed
// amount; none when a sum passes what a stack count holds.
std::optional<Items> SummedResults(const CraftingBlueprint& blueprint, uint64_t crafts) {
  // Rows are merged by item ID, so rows of 2 and 3 of one item at 4 crafts make a single entry of
  // 20. The separate ID list keeps the blueprint's row order, which the map would sort away.
  std::map<uint32_t, std::pair<std::shared_ptr<InventoryItemBase>, uint64_t>> totals;
  std::vector<uint32_t> order;
  for (const auto& row : blueprint.resultItems) {
    if (!row.item) continue;
    auto [it, added] = totals.try_emplace(row.item->ID(), row.item, 0);
    if (added) order.push_back(row.item->ID());
    it->second.second += static_cast<uint64_t>(row.amount) * crafts;
    // Checked in 64 bits before the narrowing below: 100000 per craft times 50000 crafts is
    // 5000000000, beyond the 4294967295 a stack count holds, so no list is returned and the order
    // is refused.
    if (it->second.second > UINT32_MAX) return std::nullopt;
  }
  Items items;
  for (uint32_t id : order) {
    auto copy = totals[id].first->Clone();
    copy->currentStackSize(static_cast<uint32_t>(totals[id].second));
    items.push_back(copy);
  }
  return items;
}

// Whether `slots` slots could hold the items at all, each slot taking at most a full stack:
// the planner is only asked when this holds, so it never lays out more stacks than slots.
bool WithinSlots(const Items& items, uint64_t slots) {
  // Fractions make this a lower bound: 30 of one item and 10 of another, both stacking to 20, need
  // 1.5 + 0.5 = 2 slots here though they fill three real ones. The exact answer is left to the
  // planner.
  double needed = 0;
  for (const auto& item : items) {
    const double max = std::max<uint32_t>(1, item->maxStackSize());
    needed += static_cast<double>(item->currentStackSize()) / max;
  }
  return needed <= static_cast<double>(slots);
}

// Counts occupied slots too, so it is only an upper limit on the room there is.
uint64_t LootSlots() {
  uint64_t slots = 0;
  for (const auto& registered : InventoryManager::GetLootToCollections()) {
    if (registered.collection != nullptr) slots += registered.collection->collectionSize();
  }
  return slots;
}

void Analytics(const CraftingBlueprint& blueprint, const std::string& result) {
  DevToDevVorlane* analytics = DevToDevVorlane::Instance();
  if (analytics == nullptr) return;
  const auto& first = blueprint.resultItems.empty() ? nullptr : blueprint.resultItems.front().item;
  analytics->CraftButtonTap(first ? first->categoryName() : std::string(),
                            first ? first->name() : std::string(), result);
}

}  // namespace

void CraftingWindowBase::Describe(engine::TypeDescription& t) {
  t.Field("_cancelCraftingOnWindowClose", &CraftingWindowBase::_cancelCraftingOnWindowClose);
  t.Field("_forceSingleInstance", &CraftingWindowBase::_forceSingleInstance);
  t.Field("mainItemsCollection", &CraftingWindowBase::mainItemsCollection);
  t.Field("storeRewardUIItemsInCollection", &CraftingWindowBase::storeRewardUIItemsInCollection);
  t.Field("_window", &CraftingWindowBase::_window);
  t.Field("blueprintItemResultContainer", &CraftingWindowBase::blueprintItemResultContainer);
  t.Field("blueprintItemResultTemplate", &CraftingWindowBase::blueprintItemResultTemplate);
  t.Names("blueprintItemResultTemplate", engine::ResourceKind::Template);
  t.Field("blueprintTitle", &CraftingWindowBase::blueprintTitle);
  t.Field("blueprintDescription", &CraftingWindowBase::blueprintDescription);
  t.Field("blueprintCraftingProgress", &CraftingWindowBase::blueprintCraftingProgress);
  t.Field("blueprintCraftButton", &CraftingWindowBase::blueprintCraftButton);
  t.Method("OnCraftButtonClicked", &CraftingWindowBase::OnCraftButtonClicked);
}

// Falls back to the UIWindow on the same object and remembers it. It can still be null, so callers
// test the result.
General::UI::UIWindow* CraftingWindowBase::window() {
  if (!_window) _window = gameObject().GetComponent<General::UI::UIWindow>();
  return _window.Get();
}

void CraftingWindowBase::window(General::UI::UIWindow* value) { _window = value; }

ItemCollectionBase* CraftingWindowBase::removeItemsFromCollection() const {
  return overrideRemoveItemsFromCollection ? overrideRemoveItemsFromCollection.Get()
                                           : mainItemsCollection.Get();
}

// Null is allowed here: an order without a reward collection is paid out through InventoryManager.
ItemCollectionBase* CraftingWindowBase::storeRewardItemsInCollection() const {
  return overrideStoreRewardItemsInCollection ? overrideStoreRewardItemsInCollection.Get()
                                              : storeRewardUIItemsInCollection.Get();
}

// A queue made here has the window as its validator, so its timed steps run on the window rather
// than on a station.
std::shared_ptr<CraftingProgressContainer> CraftingWindowBase::NewOwnContainer() {
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (AudioSettings* audio = AudioSettings::Instance()) source = audio->SetMixerSound(source);
  return std::make_shared<CraftingProgressContainer>(this, gameObject().InstanceId(), source);
}

void CraftingWindowBase::progressContainer(std::shared_ptr<CraftingProgressContainer> container) {
  // Dropping the old links first keeps the former queue's events out and prevents double events
  // when the same queue is bound again, as an open trigger does after each craft. The former queue
  // is not cancelled.
  containerHandlers_.clear();
  _progressContainer = std::move(container);
  if (!_progressContainer) return;
  auto& c = *_progressContainer;
  containerHandlers_.emplace_back(c.OnCraftProgress.Connect(
      *this, [this](const CraftInfoPtr& info, float progress) { NotifyOnCraftProgress(info, progress); }));
  containerHandlers_.emplace_back(c.OnCraftCancelled.Connect(
      *this, [this](const CraftInfoPtr& info, float progress) { NotifyOnCraftCancelled(info, progress); }));
  containerHandlers_.emplace_back(
      c.OnCraftFailed.Connect(*this, [this](const CraftInfoPtr& info) { NotifyOnCraftFailed(info); }));
  containerHandlers_.emplace_back(
      c.OnCraftStart.Connect(*this, [this](const CraftInfoPtr& info) { NotifyOnCraftStart(info); }));
  containerHandlers_.emplace_back(
      c.OnCraftSuccess.Connect(*this, [this](const CraftInfoPtr& info) { NotifyOnCraftSuccess(info); }));
}

engine::RoutineHandle CraftingWindowBase::StartTimedRoutine(engine::Routine routine) {
  return StartRoutine(std::move(routine));
}

void CraftingWindowBase::StopTimedRoutine(const engine::RoutineHandle& routine) { StopRoutine(routine); }

void CraftingWindowBase::OnCreate() {
  currentCategory = _startCraftingCategory;
  progressContainer(NewOwnContainer());
  if (General::UI::UIWindow* w = window()) {
    windowShown_ = w->OnShow.Connect(*this, [this] { OnWindowShown(); });
    windowHidden_ = w->OnHide.Connect(*this, [this] { OnWindowHidden(); });
  }
  if (engine::Button* button = blueprintCraftButton.Get())
    button->onClick.AddListener(*this, [this] { OnCraftButtonClicked(); });
  if (auto* players = General::PlayerManager::instance()) {
    playerChanged_ = players->OnPlayerChanged.Connect(
        *this,
        [this](General::Player* before, General::Player* after) { InstanceOnPlayerChanged(before, after); });
    // A player set before this window was created raises no change event for it, so the handler is
    // called once by hand.
    if (General::Player* current = players->currentPlayer()) InstanceOnPlayerChanged(nullptr, current);
  }
}

void CraftingWindowBase::InstanceOnPlayerChanged(General::Player*, General::Player*) {
  // The collections to watch are read anew at each player change; the old links must go first or
  // one currency change would refresh the window twice.
  subscribedToCollection_.clear();
  for (const auto& registered : InventoryManager::GetLootToCollections()) {
    if (registered.collection == nullptr) continue;
    subscribedToCollection_.emplace_back(
        registered.collection->OnCurrencyChanged.Connect(*this, [this](float, CurrencyDecorator&) {
          if (currentBlueprint) SetCraftingBlueprint(currentBlueprint);
        }));
  }
}

void CraftingWindowBase::OnWindowShown() { SetCraftingCategory(currentCategory); }

// Cancels whichever queue is bound at the moment of hiding, so the order of swapping and hiding in
// UnUseWithTrigger matters.
void CraftingWindowBase::OnWindowHidden() {
  if (_cancelCraftingOnWindowClose && _progressContainer)
    _progressContainer->CancelActiveCraftAndClearQueue();
}

void CraftingWindowBase::CraftCurrentlySelectedBlueprint(int64_t amount) {
  // The same call doubles as a cancel: during a craft the amount is ignored and nothing new is
  // queued.
  if (_progressContainer && _progressContainer->isCrafting()) {
    _progressContainer->CancelActiveCraftAndClearQueue();
    return;
  }
  if (!currentBlueprint) {
    General::VelkinLogger::LogWarning("No blueprint selected, can't craft.");
    return;
  }
  // Fewer than one craft would pass the item test with nothing owned; more than an order
  // counts cannot be queued.
  if (amount < 1 || amount > INT32_MAX || !_progressContainer) return;
  General::PlayerManager* players = General::PlayerManager::instance();
  General::Player* player = players != nullptr ? players->currentPlayer() : nullptr;
  // The collections are fixed in the order now, so closing the station later does not change where
  // its inputs come from and its rewards go.
  _progressContainer->AddBlueprintToCraftingQueue(
      player != nullptr ? player->inventoryPlayer() : nullptr, currentCategory, currentBlueprint,
      static_cast<int32_t>(amount), storeRewardItemsInCollection(), removeItemsFromCollection());
}

// These handlers repeat the bound queue's events on the window's own signals, so an open trigger
// stays connected when the queue is replaced.
void CraftingWindowBase::NotifyOnCraftSuccess(const CraftInfoPtr& info) { OnCraftSuccess.Emit(info); }
void CraftingWindowBase::NotifyOnCraftStart(const CraftInfoPtr& info) { OnCraftStart.Emit(info); }
void CraftingWindowBase::NotifyOnCraftFailed(const CraftInfoPtr& info) { OnCraftFailed.Emit(info); }
void CraftingWindowBase::NotifyOnCraftCancelled(const CraftInfoPtr& info, float progress) {
  OnCraftCancelled.Emit(info, progress);
}
void CraftingWindowBase::NotifyOnCraftProgress(const CraftInfoPtr& info, float progress) {
  blueprintCraftingProgress.Repaint(progress, 1);
  OnCraftProgress.Emit(info, progress);
}

void CraftingWindowBase::UseWithTrigger(std::shared_ptr<CraftingCategory> category,
                                        std::shared_ptr<CraftingProgressContainer> container,
                                        ICraftingActionValidator* validator,
                                        ItemCollectionBase* inputCollection,
                                        ItemCollectionBase* rewardCollection) {
  overrideRemoveItemsFromCollection = inputCollection;
  overrideStoreRewardItemsInCollection = rewardCollection;
  // A window forced to a single instance, or opened without a queue, crafts in a new one of its
  // own.
  if (!_forceSingleInstance && container) {
    // A shared queue may still name another trigger as its validator; from here on its checks,
    // rewards and new steps go to the trigger being opened.
    container->validator = validator;
    progressContainer(std::move(container));
  } else {
    progressContainer(NewOwnContainer());
  }
  // Set before Show, because the show handler applies currentCategory again.
  SetCraftingCategory(std::move(category));
  if (General::UI::UIWindow* w = window()) w->Show();
}

void CraftingWindowBase::UnUseWithTrigger() {
  // The station's queue is let go before Hide, so its craft runs on even when
  // _cancelCraftingOnWindowClose is set; only the new, empty queue is cancelled.
  progressContainer(NewOwnContainer());
  overrideRemoveItemsFromCollection = nullptr;
  overrideStoreRewardItemsInCollection = nullptr;
  if (General::UI::UIWindow* w = window()) w->Hide();
}

void CraftingWindowBase::SetCraftingCategory(std::shared_ptr<CraftingCategory> category) {
  currentCategory = std::move(category);
}

// Null clears the selection, leaving empty texts and no results. The progress bar goes back to 0
// and is redrawn by the next progress event if a craft is running.
void CraftingWindowBase::SetCraftingBlueprint(std::shared_ptr<CraftingBlueprint> blueprint) {
  currentBlueprint = std::move(blueprint);
  if (engine::Text* title = blueprintTitle.Get())
    title->text = currentBlueprint ? currentBlueprint->nameLocalize() : "";
  if (engine::Text* text = blueprintDescription.Get()) {
    text->text = currentBlueprint ? currentBlueprint->description() : "";
  }
  blueprintCraftingProgress.Repaint(0, 1);
  SetBlueprintResults(currentBlueprint);
}

void CraftingWindowBase::SetBlueprintResults(const std::shared_ptr<CraftingBlueprint>& blueprint) {
  engine::GameObject* container = blueprintItemResultContainer.Get();
  if (container == nullptr) return;
  // Taken out of the container at once: the removal itself waits for the end of the frame.
  const auto children = container->Children();
  for (engine::GameObject* child : children) {
    child->SetParent(nullptr);
    engine::Remove(child);
  }
  // Reached after the old slots are gone, so a missing blueprint or template leaves the list
  // empty.
  if (!blueprint || blueprintItemResultTemplate.empty()) return;
  for (const auto& row : blueprint->resultItems) {
    if (!row.item) continue;
    engine::GameObject* slot = engine().Templates().Instantiate(blueprintItemResultTemplate, container);
    if (slot == nullptr) continue;
    if (auto* shown = slot->GetComponentInChildren<ItemCollectionSlotUI>(true)) {
      if (engine::Image* icon = shown->icon.Get()) icon->sprite = row.item->icon();
      if (engine::Text* amount = shown->amountText.Get()) {
        amount->text = row.amount > 1 ? platform::culture::FormatInt(static_cast<int64_t>(row.amount)) : "";
      }
    }
  }
}

// The answer follows currentCategory, not the argument, so the category has to be set beforehand.
CraftingWindowBase::Blueprints CraftingWindowBase::GetBlueprints(const std::shared_ptr<CraftingCategory>&) {
  return currentCategory ? currentCategory->blueprints : Blueprints{};
}

bool CraftingWindowBase::CanCraftBlueprint(CraftInfo& craftInfo) {
  General::PlayerManager* players = General::PlayerManager::instance();
  General::Player* player = players != nullptr ? players->currentPlayer() : nullptr;
  return CanCraftBlueprint(player != nullptr ? player->inventoryPlayer() : nullptr, craftInfo);
}

std::string CraftingWindowBase::windowNameForNotices() {
  General::UI::UIWindow* w = window();
  return w != nullptr ? w->windowName : std::string();
}

// Tests stats, inputs, room and currency in that order and stops at the first refusal, so the
// player sees one notice at most. CraftRoutine asks again at the end of a step whose inputs are
// not yet taken, because the grids may have changed meanwhile.
bool CraftingWindowBase::CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) {
  if (!craftInfo.blueprint) return false;
  const CraftingBlueprint& blueprint = *craftInfo.blueprint;
  LangDatabase* lang = Lang();
  const std::string name = blueprint.name();
  const std::string description = blueprint.description();
  // Stat requirements are tested only for a player with a character UI; otherwise they are passed
  // over.
  if (player != nullptr && player->_characterUI) {
    for (const auto& requirement : blueprint.usageRequirement) {
      if (requirement.CanUse(player)) continue;
      if (lang != nullptr) {
        lang->craftingCannotStatNotValid.Show(
            {name, description, requirement.stat ? requirement.stat->statName() : std::string()});
      }
      return false;
    }
  }
  if (!CanRemoveRequiredItems(craftInfo)) {
    if (lang != nullptr) {
      const auto& first = blueprint.requiredItems.empty() ? nullptr : blueprint.requiredItems.front().item;
      lang->craftingDontHaveRequiredItems.Show({first ? first->name() : std::string(),
                                                first ? first->description() : std::string(),
                                                blueprint.nameLocalize()});
    }
    Analytics(blueprint, "No required items");
    return false;
  }
  if (!CanAddItemsRewardItems(craftInfo)) {
    const std::string text =
        windowNameForNotices() != "CraftingStandard"
            ? TranslateOr("Inventory_Popup/IsFull_Reward\u0421ollection", "Reward collection is full")
            : TranslateOr("Inventory_Popup/IsFull_Inventories", "Inventories is full");
    if (lang != nullptr) lang->collectionFull.Show({name, description, text});
    Analytics(blueprint, "Reward collection is full");
    return false;
  }
  if (!blueprint.craftingCost || !blueprint.craftingCost->currency) return true;
  if (InventoryManager::CanRemoveCurrency(*blueprint.craftingCost, true, Bank(craftInfo))) return true;
  if (lang != nullptr) {
    lang->userNotEnoughGold.Show(
        {name, description, platform::culture::FormatInt(craftInfo.craftAmount),
         blueprint.craftingCost->ToString(static_cast<float>(craftInfo.craftAmount), "")});
  }
  return false;
}

bool CraftingWindowBase::CanRemoveRequiredItems(CraftInfo& craftInfo) {
  // A count below 1 stops here, since the cast below would turn -1 into a huge unsigned number.
  if (!craftInfo.blueprint || craftInfo.craftAmount < 1) return false;
  ItemCollectionBase* input = craftInfo.removeItemsFromCollection.Get();
  const auto crafts = static_cast<uint64_t>(craftInfo.craftAmount);
  for (const auto& row : craftInfo.blueprint->requiredItems) {
    if (!row.item) continue;
    // Widened before multiplying so that large orders do not wrap: 5 per craft for 3 crafts needs
    // 15, and owning 14 refuses the order.
    const uint64_t needed = static_cast<uint64_t>(row.amount) * crafts;
    // A grid that uses references is not counted itself; the inventories are, with the bank if the
    // category allows it.
    const uint64_t owned = input != nullptr && !input->useReferences()
                               ? input->GetItemCount(row.item->ID())
                               : InventoryManager::GetItemCount(row.item->ID(), Bank(craftInfo));
    if (owned < needed) return false;
  }
  return true;
}

bool CraftingWindowBase::CanAddItemsRewardItems(CraftInfo& craftInfo) {
  if (!craftInfo.blueprint || craftInfo.craftAmount < 1) return false;
  // Room for n crafts is worked out from the summed rows, never from n copies of them.
  const auto summed = SummedResults(*craftInfo.blueprint, static_cast<uint64_t>(craftInfo.craftAmount));
  if (!summed) return false;
  // A reward collection is the only place tried when one is set. The check goes through the same
  // WithPutIn wrapper as the payout in GiveCraftReward, so both meet the same conditions.
  if (ItemCollectionBase* reward = craftInfo.storeItemsInCollection.Get()) {
    return WithPutIn(*reward, [&] {
      return WithinSlots(*summed, reward->collectionSize()) && reward->CanAddItems(*summed);
    });
  }
  if (!WithinSlots(*summed, LootSlots())) return false;
  ItemCollectionBase* input = craftInfo.removeItemsFromCollection.Get();
  // Inputs taken from an inventory can free slots for the results, so a full inventory may still
  // pass this test.
  if (input != nullptr && InventoryManager::IsInventoryCollection(input)) {
    return InventoryManager::CanRemoveItemsThenAdd(*summed, craftInfo.blueprint->requiredItems);
  }
  return InventoryManager::CanAddItems(*summed, true);
}

// Takes one craft's inputs and cost whatever craftAmount says; callers repeat it for more. It does
// not test what is owned, so CanCraftBlueprint has to pass first.
bool CraftingWindowBase::RemoveRequiredCraftItemsAndCurrency(CraftInfo& craftInfo) {
  // Tells CraftRoutine that the inputs are paid; it clears the flag between crafts unless
  // everything was taken at the start.
  craftInfo.removedCraftItems = true;
  if (!craftInfo.blueprint) return true;
  ItemCollectionBase* input = craftInfo.removeItemsFromCollection.Get();
  for (const auto& row : craftInfo.blueprint->requiredItems) {
    if (!row.item) continue;
    // The same choice of source as in CanRemoveRequiredItems, so items are taken from where they
    // were counted.
    if (input != nullptr && !input->useReferences()) {
      input->RemoveItem(row.item->ID(), row.amount);
    } else {
      InventoryManager::RemoveItem(row.item->ID(), row.amount, Bank(craftInfo));
    }
  }
  const auto& cost = craftInfo.blueprint->craftingCost;
  if (cost && cost->currency && cost->amount() > 0) InventoryManager::RemoveCurrency(*cost, 1);
  return true;
}

// Pays out one craft. Room is not tested here: CraftRoutine checks it beforehand and, if the
// inputs are already gone, waits until the rewards fit.
void CraftingWindowBase::GiveCraftReward(CraftInfo& craftInfo) {
  if (!craftInfo.blueprint) return;
  Items rewards = InventoryItemUtility::RowsToItems(craftInfo.blueprint->resultItems, true);
  if (ItemCollectionBase* reward = craftInfo.storeItemsInCollection.Get()) {
    WithPutIn(*reward, [&] { return reward->AddItems(rewards); });
  } else {
    InventoryManager::AddItems(rewards);
  }
}

}  // namespace Velkin::Pallimor
