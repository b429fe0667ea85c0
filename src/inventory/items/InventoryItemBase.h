#pragma once
// An item: a database entry, or a copy of one held by a collection, a container or the world.
// Copies are made with Clone(); entries are never changed by collections. An item's id equals
// its index in the item database and the ordinal of its `ItemName`.
//
// Wear (`durability`) counts up from 0 (new); the limit is the item's durability stat, rounded.
// Use answers -2 when refused, -1 when an equip or unequip failed, 0 when only the base checks
// passed, 1 when a subclass used the item.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/resources/Sprite.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/database/ItemCategory.h"
#include "inventory/items/ItemHolders.h"
#include "inventory/items/ItemRarity.h"
#include "inventory/stats/StatDecorator.h"
#include "inventory/stats/StatRequirement.h"

namespace Velkin::Pallimor {

class ICollectionItem;
class InventoryPlayer;
class ItemCollectionBase;

// One row of an item card: a label and a text in a colour.
struct ItemInfoRow {
  std::string title;
  std::string text;
  StatColor color;
};

// An action a context menu offers for an item.
struct ItemUsability {
  std::string label;
  std::function<void()> action;
};

class InventoryItemBase : public std::enable_shared_from_this<InventoryItemBase> {
 public:
  using UseConditional = std::function<bool(const InventoryItemBase&)>;

  InventoryItemBase() = default;
  virtual ~InventoryItemBase() = default;

  // A scene copy of this item with the same fields, in no collection.
  std::shared_ptr<InventoryItemBase> Clone() const;
  // The class name as the framework reports it ("InventoryItemBase", "ConsumableInventoryItem").
  virtual const char* ClassName() const { return "InventoryItemBase"; }

  // Identity and catalogue.
  uint32_t ID() const { return _id; }
  void ID(uint32_t id) {
    _id = id;
    holders_.Notify();
  }
  virtual const std::string& name() const { return _name; }
  virtual void name(std::string value) { _name = std::move(value); }
  // "Items_Name/Item_" + ID translated, else the plain name.
  virtual std::string nameLocalize() const;
  // "Items_Desc/Item_" + ID translated, else the plain description.
  virtual std::string description() const;
  virtual void description(std::string value) { _description = std::move(value); }
  // "Items_Desc2/Item_" + ID translated; empty without a translation.
  virtual std::string description2() const;
  const std::shared_ptr<ItemCategory>& category() const { return _category; }
  std::string categoryName() const { return _category ? _category->name : std::string(); }
  // The sprite of `_icon` from the resources, looked up once; null without one.
  engine::SpritePtr icon() const;
  const std::shared_ptr<ItemRarity>& rarity() const { return _rarity; }
  uint32_t layoutSizeCols() const { return _layoutSizeCols < 1 ? 1 : _layoutSizeCols; }
  uint32_t layoutSizeRows() const { return _layoutSizeRows < 1 ? 1 : _layoutSizeRows; }
  uint32_t layoutSize() const { return layoutSizeCols() * layoutSizeRows(); }
  float weight() const { return _weight; }
  uint32_t requiredLevel() const { return _requiredLevel; }
  const std::vector<StatDecorator>& stats() const { return _stats; }
  const std::vector<StatRequirement>& usageRequirement() const { return _usageRequirement; }
  bool isDroppable() const { return _isDroppable; }
  bool isSellable() const { return _isSellable; }
  bool isStorable() const { return _isStorable; }
  uint32_t maxStackSize() const { return _maxStackSize; }
  void maxStackSize(uint32_t value) { _maxStackSize = value; }
  virtual uint32_t currentStackSize() const { return _currentStackSize; }
  // Overrides call NotifyHolders too, so the holding collections hear of the new stack.
  virtual void currentStackSize(uint32_t value) {
    _currentStackSize = value;
    NotifyHolders();
  }
  bool useCategoryCooldown() const { return _useCategoryCooldown; }
  // A copy that belongs to the scene; false for a database entry.
  bool IsInstanceObject() const { return isInstance_; }

  // Wear.
  virtual int32_t durability() const { return _durability; }
  virtual void durability(int32_t value) { _durability = value; }
  virtual int32_t MaxDurability() const;
  virtual float DurabilityPercentage() const;
  // Wear changes by -value; at the limit the item leaves its collection. Items without the
  // durability stat, or whose limit rounds to 0 or less, never wear.
  void ChangeDurability(int32_t value);

  // Named values read off the decorators.
  virtual float Coins() const;
  virtual int32_t ReputationCoins() const;

  // Cooldown clock, counted in time since the level was loaded.
  virtual float cooldownTime() const;
  virtual void cooldownTime(float value);
  virtual float lastUsageTime() const;
  virtual void lastUsageTime(float value);
  bool isInCooldown2() const;
  float cooldownFactor2() const;
  bool isInCooldown() const;
  float cooldownFactor() const;

  // Operations called by collections, slots and the game.
  virtual std::vector<ItemInfoRow> GetInfo2() const;
  // The package's info box: groups of rows (weight, level and category; flags; stats).
  virtual std::vector<std::vector<ItemInfoRow>> GetInfo() const;
  virtual std::vector<ItemUsability> GetUsabilities();
  virtual bool CanPickupItem();
  virtual bool PickupItem();
  virtual void NotifyItemPickedUp() {}
  virtual void NotifyItemUsed(uint32_t amount, bool alsoNotifyCollection);
  virtual bool VerifyCustomUseConditionals() const;
  virtual bool CanUse();
  virtual int32_t Use();
  virtual bool UnstackItem(uint32_t amount);
  virtual bool UnstackItem(ItemCollectionBase* toCollection, uint32_t toSlot, uint32_t amount);
  // Same ID and, with checkCollection, the same collection and slot. Collections find the items
  // equal to a new one through their id index, so an override never calls items of another id equal.
  virtual bool Equals(const InventoryItemBase& other, bool checkCollection) const;
  // Tells the holding collection that the item left it.
  void NotifyItemDropped();
  // Drops the item into the world: it leaves its collection, which raises its dropped-item event.
  virtual void Drop();

  // The holder, set by the slot that holds this copy.
  ItemCollectionBase* collection() const { return itemCollection.Get(); }

  // Predicates every use must pass (nothing in the game adds to them).
  static std::vector<UseConditional>& canUseItemConditionals();

  // Fields, in the order the item records them.
  bool fuel = false;
  int32_t _durability = 0;
  mutable int32_t _maxDurability = 100;
  uint32_t index = 0;
  engine::Ref<ItemCollectionBase> itemCollection;
  uint32_t _id = 0;
  std::string _name;
  std::string _description;
  std::shared_ptr<ItemCategory> _category;
  bool _useCategoryCooldown = true;
  std::string _overrideDropObjectPrefab;
  std::string _icon;  // resource name
  mutable engine::SpritePtr _iconSprite;
  mutable bool _iconLookedUp = false;
  uint32_t _layoutSizeCols = 1;
  uint32_t _layoutSizeRows = 1;
  float _weight = 0;
  uint32_t _requiredLevel = 0;
  std::shared_ptr<ItemRarity> _rarity;
  std::vector<StatDecorator> _stats;
  std::vector<StatRequirement> _usageRequirement;
  std::optional<CurrencyDecorator> _buyPrice;
  std::optional<CurrencyDecorator> _sellPrice;
  bool _isDroppable = true;
  bool _isSellable = true;
  bool _isStorable = true;
  uint32_t _maxStackSize = 1;
  uint32_t _currentStackSize = 1;
  float _cooldownTime = 0;

 protected:
  InventoryItemBase(const InventoryItemBase&) = default;
  // Each class copies itself; Clone then detaches the copy from any holder.
  virtual std::shared_ptr<InventoryItemBase> CopySelf() const;
  // The stat decorator whose stat is named like `reference`; null when either is missing.
  const StatDecorator* DecoratorNamedLike(const StatDefinition* reference) const;
  const StatDecorator* DecoratorNamed(std::string_view statName) const;
  const StatDecorator* DurabilityDecorator() const;
  // GetInfo with an "Extra slots" group first (worn items and bags).
  std::vector<std::vector<ItemInfoRow>> InfoWithExtraSlots(uint32_t slots) const;
  // The current player's inventory side, or null.
  static InventoryPlayer* CurrentInventoryPlayer();
  // Tells the collections whose slots hold this copy that it changed.
  void NotifyHolders() const { holders_.Notify(); }

 private:
  friend class ICollectionItem;
  friend class ItemCollectionBase;
  bool isInstance_ = false;
  // The id, the stack size, the layout and the weight are what the add planners copy; the
  // layout and the weight never change on a copy, the other two tell the holders.
  ItemHolders holders_;
};

}  // namespace Velkin::Pallimor
