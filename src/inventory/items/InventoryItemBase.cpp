/*
 * Implements the behaviour shared by items: copying, stat lookups, wear, cooldowns, info rows and
 * the path from use to notification. Use lets the holding collection take over first, then CanUse
 * checks the collection, the global predicates, the stats and the requirements; a subclass acts on
 * a result of 0 and calls NotifyItemUsed, which stamps the cooldown clock. That clock lives
 * outside the item, in its category or in a table keyed by id, so copies share it. Wear and coins
 * are read from stat decorators matched by stat name, with the reference stats for durability and
 * coins coming from the inventory window.
 */
#include "inventory/items/InventoryItemBase.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/Notices.h"
#include "platform/Services.h"
#include "platform/culture/FloatText.h"

namespace Velkin::Pallimor {
namespace {

// Process-wide item state, fresh with every set of services.
struct ItemClassState {
  // Keyed by item id, so using one copy starts the cooldown of the others with that id, unless the
  // category keeps the clock.
  std::unordered_map<uint32_t, float> lastUsageById;
  std::vector<InventoryItemBase::UseConditional> conditionals;
};

ItemClassState& ClassState() {
  // The fallback is a separate object: times and predicates stored in it do not carry over once
  // services are installed.
  if (platform::Installed()) return platform::Current().State<ItemClassState>();
  static ItemClassState fallback;
  return fallback;
}

float TimeSinceLevelLoad() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->Time().TimeSinceLevelLoad() : 0.0f;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToWhole(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

std::shared_ptr<InventoryItemBase> InventoryItemBase::Clone() const {
  auto copy = CopySelf();
  // The copy constructor also brought over the holder and index; left in place, the copy would
  // claim the slot of the original.
  copy->isInstance_ = true;
  copy->itemCollection.Reset();
  copy->index = 0;
  return copy;
}

std::shared_ptr<InventoryItemBase> InventoryItemBase::CopySelf() const {
  // The copy constructor is protected, so make_shared could not reach it.
  return std::shared_ptr<InventoryItemBase>(new InventoryItemBase(*this));
}

std::vector<InventoryItemBase::UseConditional>& InventoryItemBase::canUseItemConditionals() {
  return ClassState().conditionals;
}

engine::SpritePtr InventoryItemBase::icon() const {
  if (!_iconLookedUp && !_icon.empty()) {
    // The lookup counts as done only once resources exist, so an earlier call is retried later.
    // After that even a null result is kept, and changing _icon has no effect.
    if (engine::Resources* resources = engine::Resources::Current()) {
      _iconSprite = resources->LoadSprite(_icon);
      _iconLookedUp = true;
    }
  }
  return _iconSprite;
}

std::string InventoryItemBase::nameLocalize() const {
  return TranslateOr("Items_Name/Item_" + std::to_string(_id), name());
}
std::string InventoryItemBase::description() const {
  return TranslateOr("Items_Desc/Item_" + std::to_string(_id), _description);
}
std::string InventoryItemBase::description2() const {
  return TranslateOr("Items_Desc2/Item_" + std::to_string(_id), "");
}

const StatDecorator* InventoryItemBase::DecoratorNamed(std::string_view statName) const {
  for (const auto& decorator : _stats) {
    // The first match wins, and decorators without a stat are skipped.
    if (decorator.stat() && decorator.stat()->statName() == statName) return &decorator;
  }
  return nullptr;
}

const StatDecorator* InventoryItemBase::DecoratorNamedLike(const StatDefinition* reference) const {
  return reference ? DecoratorNamed(reference->statName()) : nullptr;
}

const StatDecorator* InventoryItemBase::DurabilityDecorator() const {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  return window ? DecoratorNamedLike(window->statDurability.get()) : nullptr;
}

int32_t InventoryItemBase::MaxDurability() const {
  // Without a decorator the last computed maximum stands, or the initial 100 if there was none.
  if (const StatDecorator* decorator = DurabilityDecorator())
    _maxDurability = RoundToWhole(decorator->floatValue());
  return _maxDurability;
}

float InventoryItemBase::DurabilityPercentage() const {
  const int32_t max = MaxDurability();
  if (max == 0) return 0;
  // This is the share of life left, as a fraction: a limit of 200 with wear 50 gives 0.75. Wear
  // beyond the limit makes it negative.
  return static_cast<float>(max - durability()) / static_cast<float>(max);
}

void InventoryItemBase::ChangeDurability(int32_t value) {
  // With no inventory window there is no reference stat, so the call changes nothing.
  const StatDecorator* decorator = DurabilityDecorator();
  if (decorator == nullptr) return;
  const int32_t limit = RoundToWhole(decorator->floatValue());
  if (limit <= 0) return;
  // Wide arithmetic: a huge change must not wrap the wear around.
  const int64_t worn = static_cast<int64_t>(durability()) - static_cast<int64_t>(value);
  // A positive value repairs and a negative one wears: from wear 10, a value of 30 gives -20, held
  // at 0, and -30 gives 40.
  durability(static_cast<int32_t>(std::clamp<int64_t>(worn, 0, INT32_MAX)));
  if (limit <= durability()) NotifyItemDropped();
  // The holder is read again after the drop notice, which may have cleared it; the slot is
  // repainted only if the item still has one.
  if (ItemCollectionBase* holder = collection()) holder->RepaintSlot(index);
}

float InventoryItemBase::Coins() const {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  const StatDecorator* decorator = window ? DecoratorNamedLike(window->statCoins.get()) : nullptr;
  return decorator ? decorator->floatValue() : 0.0f;
}

int32_t InventoryItemBase::ReputationCoins() const {
  const StatDecorator* decorator = DecoratorNamed("Reputation Coins");
  return decorator ? static_cast<int32_t>(decorator->floatValue()) : 0;
}

float InventoryItemBase::cooldownTime() const {
  return _useCategoryCooldown && _category ? _category->cooldownTime : _cooldownTime;
}

void InventoryItemBase::cooldownTime(float value) {
  if (_useCategoryCooldown && _category) {
    // This changes the cooldown for the whole category, not just this item.
    _category->cooldownTime = value;
  } else {
    _cooldownTime = value;
  }
}

float InventoryItemBase::lastUsageTime() const {
  if (_useCategoryCooldown && _category) return _category->_lastUsageTime;
  const auto& lookup = ClassState().lastUsageById;
  auto it = lookup.find(_id);
  // A time of 0 stands for never used, which the cooldown checks rely on.
  return it == lookup.end() ? 0.0f : it->second;
}

void InventoryItemBase::lastUsageTime(float value) {
  if (_useCategoryCooldown && _category) {
    _category->_lastUsageTime = value;
  } else {
    ClassState().lastUsageById[_id] = value;
  }
}

float InventoryItemBase::cooldownFactor2() const { return TimeSinceLevelLoad() - lastUsageTime(); }
// Measures against a fixed span of 1, whatever cooldownTime says: an item used at 10 is cooling
// down at 10.5 and ready at 11.
bool InventoryItemBase::isInCooldown2() const { return lastUsageTime() > 0 && cooldownFactor2() < 1.0f; }

float InventoryItemBase::cooldownFactor() const {
  const float time = cooldownTime();
  // Grows from 0 at use to 1 when ready and is not capped: used at 10 with a cooldown of 4, it is
  // 0.5 at 12 and 2 at 18. No cooldown counts as ready, which also avoids dividing by zero.
  return time <= 0 ? 1.0f : (TimeSinceLevelLoad() - lastUsageTime()) / time;
}
bool InventoryItemBase::isInCooldown() const {
  // Without the first test, a never used item would seem to be cooling down just after the level
  // loads, while the elapsed time is still short.
  return lastUsageTime() > 0 && TimeSinceLevelLoad() - lastUsageTime() < cooldownTime();
}

std::vector<ItemInfoRow> InventoryItemBase::GetInfo2() const {
  std::vector<ItemInfoRow> rows;
  for (const auto& decorator : _stats) {
    const auto& stat = decorator.stat();
    if (!stat || !stat->_showInUI) continue;
    ItemInfoRow row{stat->statNameLocalize(), decorator.value, stat->_color};
    // A single-valued factor is shown as its change from 1: 1.25 becomes 25% and 0.75 becomes
    // -25%. Other values keep their own text.
    if (decorator.isFactor && decorator.isSingleValue()) {
      row.text = std::to_string(static_cast<int32_t>((decorator.floatValue() - 1) * 100)) + "%";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::vector<ItemInfoRow>> InventoryItemBase::GetInfo() const {
  std::vector<std::vector<ItemInfoRow>> groups;
  groups.push_back({{"Weight", platform::culture::FormatFloat(_weight), {}},
                    {"Required level", std::to_string(_requiredLevel), {}},
                    {"Category", categoryName(), {}}});
  std::string flags;
  if (!_isDroppable) flags += "Not droppable";
  if (!_isSellable) flags += ", Not sellable";
  if (!_isStorable) flags += ", Not storable";
  if (!flags.empty()) groups.push_back({{flags, "", {}}});
  auto statRows = GetInfo2();
  if (!statRows.empty()) groups.push_back(std::move(statRows));
  return groups;
}

std::vector<std::vector<ItemInfoRow>> InventoryItemBase::InfoWithExtraSlots(uint32_t slots) const {
  auto groups = InventoryItemBase::GetInfo();
  groups.insert(groups.begin(), {{"Extra slots", std::to_string(slots), {}}});
  return groups;
}

std::vector<ItemUsability> InventoryItemBase::GetUsabilities() {
  std::vector<ItemUsability> actions;
  ItemCollectionBase* holder = collection();
  if (holder == nullptr) return actions;
  ICollectionItem* slot = (*holder)[index];
  if (slot == nullptr) return actions;
  // The actions capture the slot as a plain pointer, so they must not be kept longer than the slot
  // exists.
  if (holder->canUseFromCollection) actions.push_back({"Use", [slot] { slot->TriggerUse(); }});
  if (currentStackSize() > 1 && holder->canPutItemsInCollection) {
    // Held as a Ref so that the action can test, when it finally runs, whether the collection is
    // still there.
    engine::Ref<ItemCollectionBase> same = holder;
    actions.push_back({"Unstack", [slot, same] {
                         if (same) slot->TriggerUnstack(same.Get(), UINT32_MAX);
                       }});
  }
  if (_isDroppable && holder->canDropFromCollection)
    actions.push_back({"Drop", [slot] { slot->TriggerDrop(true); }});
  return actions;
}

bool InventoryItemBase::CanPickupItem() {
  IInventoryAccess* inventory = IInventoryAccess::Find();
  return inventory != nullptr &&
         inventory->CanAddItems({ItemAmountRow{shared_from_this(), currentStackSize()}});
}

bool InventoryItemBase::PickupItem() {
  IInventoryAccess* inventory = IInventoryAccess::Find();
  // The item must already be owned by a shared_ptr, or shared_from_this throws. The pickup hook
  // runs only after the inventory accepted the item.
  if (inventory == nullptr || !inventory->AddItem(shared_from_this())) return false;
  NotifyItemPickedUp();
  return true;
}

void InventoryItemBase::NotifyItemUsed(uint32_t amount, bool alsoNotifyCollection) {
  // The clock is stamped even for an item without a holder or when the collection is not to be
  // told.
  lastUsageTime(TimeSinceLevelLoad());
  ItemCollectionBase* holder = collection();
  if (holder != nullptr && alsoNotifyCollection)
    holder->NotifyItemUsed(shared_from_this(), _id, index, amount);
}

bool InventoryItemBase::VerifyCustomUseConditionals() const {
  for (const auto& conditional : canUseItemConditionals()) {
    // Empty predicates are skipped, since calling one would throw; the first refusal decides.
    if (conditional && !conditional(*this)) return false;
  }
  return true;
}

InventoryPlayer* InventoryItemBase::CurrentInventoryPlayer() {
  General::PlayerManager* manager = General::PlayerManager::instance();
  General::Player* player = manager ? manager->currentPlayer() : nullptr;
  return player ? player->inventoryPlayer() : nullptr;
}

bool InventoryItemBase::CanUse() {
  if (ItemCollectionBase* holder = collection(); holder != nullptr && !holder->canUseFromCollection)
    return false;
  if (!VerifyCustomUseConditionals()) return false;
  InventoryPlayer* player = CurrentInventoryPlayer();
  for (const auto& decorator : _stats) {
    // Only decreasing effects can refuse a use. The first failure shows its notice and returns, so
    // one attempt gives at most one notice from here.
    if (decorator.actionEffect != ActionEffect::Decrease || decorator.CanDoDecrease(player)) continue;
    ShowNotice(
        &LangDatabase::itemCannotBeUsedToLowStat,
        {nameLocalize(), description(), decorator.stat() ? decorator.stat()->statName() : std::string()});
    return false;
  }
  for (const auto& requirement : _usageRequirement) {
    if (requirement.CanUse(player)) continue;
    ShowNotice(
        &LangDatabase::itemCannotBeUsedStatNotValid,
        {nameLocalize(), description(), requirement.stat ? requirement.stat->statName() : std::string()});
    return false;
  }
  return true;
}

int32_t InventoryItemBase::Use() {
  // A collection that handles the use itself also yields -2, so subclasses that stop on a negative
  // result do not act a second time.
  if (ItemCollectionBase* holder = collection(); holder != nullptr && holder->OverrideUseMethod(*this))
    return -2;
  return CanUse() ? 0 : -2;
}

bool InventoryItemBase::UnstackItem(uint32_t amount) {
  ItemCollectionBase* holder = collection();
  if (holder == nullptr) {
    General::VelkinLogger::LogWarning("Can't unstack an item that is not in a collection");
    return false;
  }
  return holder->UnstackSlot(index, amount, true);
}

bool InventoryItemBase::UnstackItem(ItemCollectionBase* toCollection, uint32_t toSlot, uint32_t amount) {
  ItemCollectionBase* holder = collection();
  if (holder == nullptr) {
    General::VelkinLogger::LogWarning("Can't unstack an item that is not in a collection");
    return false;
  }
  return holder->UnstackSlot(index, toCollection, toSlot, amount, true);
}

bool InventoryItemBase::Equals(const InventoryItemBase& other, bool checkCollection) const {
  if (_id != other._id) return false;
  if (!checkCollection) return true;
  // Items without a holder compare equal on a null collection, so two fresh clones with the same
  // id, both at index 0, are equal even with checkCollection.
  return collection() == other.collection() && index == other.index;
}

void InventoryItemBase::NotifyItemDropped() {
  if (ItemCollectionBase* holder = collection())
    holder->NotifyItemDropped(shared_from_this(), _id, index, nullptr);
}

void InventoryItemBase::Drop() { NotifyItemDropped(); }

}  // namespace Velkin::Pallimor
