#pragma once
// The scene's inventory manager: gives, counts, finds and takes items and currency over the
// player's registered collections without knowing which grid they sit in. "The inventory"
// is the loot-to collections; the bank collections join only when a call asks, and a removal
// that includes banks empties the banks first. Every fit question and every add rebuilds the
// manager's add planner from the real slots first.
//
// The registries are run-wide (they hang off the installed services): a collection stays
// registered across scenes until a scene load prunes the removed ones.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "inventory/collections/ItemCollectionPriority.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/database/BlueprintCategory.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/ManagerBase.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/items/ItemAmountRow.h"
#include "inventory/items/ItemName.h"

namespace engine {
class Canvas;
struct Scene;
class Transform;
}  // namespace engine

namespace Tessaro::Inventory {
class AttackDialog;
class CraftingWindowLayout;
class CraftingWindowStandard;
class MechanismUI;
class RadioUI;
class RepairUI;
class ReputationUI;
class TraderUIC;
}  // namespace Tessaro::Inventory

namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor {

namespace Dialogs {
class ConfirmationDialog;
class IntValDialog;
class ItemContextMenu;
}  // namespace Dialogs
class CardAccessUI;
class CraftingBlueprint;
class InventoryItemBase;
class ItemCollectionBase;
class ItemCollectionBaseAddCounter;

class InventoryManager : public General::ManagerBase<InventoryManager>, public IInventoryAccess {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;
  using Items = std::vector<ItemPtr>;
  using Registered = ItemCollectionPriority<ItemCollectionBase*>;
  using Blueprints = std::vector<std::shared_ptr<CraftingBlueprint>>;

  InventoryManager();
  ~InventoryManager() override;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnDeactivate() override;
  void OnPause(bool paused) override;
  void OnRemove() override;

  // Registration.
  static void AddInventoryCollection(ItemCollectionBase* collection, int32_t priority);
  static bool RemoveInventoryCollection(ItemCollectionBase* collection);
  static bool IsInventoryCollection(const ItemCollectionBase* collection);
  static void AddEquipCollection(ItemCollectionBase* collection, int32_t priority);
  static bool RemoveEquipCollection(ItemCollectionBase* collection);
  static bool IsEquipToCollection(const ItemCollectionBase* collection);
  static void AddBankCollection(ItemCollectionBase* collection);
  static bool RemoveBankCollection(ItemCollectionBase* collection);
  static std::vector<Registered> GetLootToCollections();
  static std::vector<Registered> GetEquipToCollections();
  static std::vector<ItemCollectionBase*> GetBankCollections();

  // Adding.
  static bool AddItem(const ItemPtr& item, Items* storedItems, bool repaint = true);
  static bool AddItems(Items items, Items* storedItems = nullptr, bool repaint = true);
  static bool AddItemAndRemove(const ItemPtr& item);
  static bool RemoveItemsThenAdd(const Items& itemsToAdd, const std::vector<ItemAmountRow>& rowsToRemove);
  static bool CanRemoveItemsThenAdd(const Items& itemsToAdd, const std::vector<ItemAmountRow>& rowsToRemove);

  // Fit questions.
  static bool CanAddItem(const InventoryItemBase& item);
  static bool CanAddItem(const ItemAmountRow& row);
  static bool CanAddItems(const Items& items, bool rebuild = true);
  static bool CanRemoveItems(const Items& items);
  // Ignores the amount, filters and layout: any empty slot, or a stack of the same ID below its
  // maximum, is enough.
  bool CanAddItemLight(const InventoryItemBase& item) const;

  // Counting, finding, taking.
  static uint32_t GetItemCount(uint32_t itemID, bool checkBank);
  static uint32_t GetItemCount(ItemName name, bool checkBank);
  static uint32_t GetItemCountLike(const InventoryItemBase& item, bool checkBank);
  static ItemPtr FindItemInventory(uint32_t itemID);
  static Items GetItemInventory();
  // Every carried stack of the loot-to collections, in collection and slot order.
  static Items GetAllItemsInventory();
  static ItemPtr Find(uint32_t itemID, bool checkBank);
  static Items FindAll(uint32_t itemID, bool checkBank);
  static ItemPtr FindLike(const InventoryItemBase& item, bool checkBank);
  static Items FindAllLike(const InventoryItemBase& item, bool checkBank);
  // The amount taken: banks first when asked, then the loot-to collections.
  static uint32_t RemoveItem(uint32_t itemID, uint32_t amount, bool checkBank);
  static uint32_t RemoveItem(ItemName name, uint32_t amount);

  // Currency (no conversion in counts; removals never take from banks).
  static float GetCurrencyCount(uint32_t currencyID, bool checkBank);
  static constexpr bool kAllowConversions = true, kNoConversions = false;
  static constexpr bool kCheckBank = true, kSkipBank = false;
  static bool CanRemoveCurrency(const CurrencyDecorator& decorator, bool allowConversions, bool checkBank);
  static bool CanRemoveCurrency(uint32_t currencyID, float amount, bool allowConversions, bool checkBank);
  static bool CanRemoveCurrency(uint32_t currencyID, float amount, bool allowConversions);
  static bool CanRemoveCurrency(const CurrencyDefinition& currency, float amount, bool allowConversions);
  static bool CanAddCurrency(uint32_t currencyID, float amount);
  static bool CanAddCurrency(const CurrencyDecorator& decorator);
  static bool AddCurrency(uint32_t currencyID, float amount);
  static bool AddCurrency(const CurrencyDefinition& currency, float amount);
  static bool AddCurrency(const CurrencyDecorator& decorator, float multiplier);
  static bool RemoveCurrency(uint32_t currencyID, float amount);
  static bool RemoveCurrency(const CurrencyDecorator& decorator, float multiplier);

  // Blueprints of the database's crafting categories.
  static Blueprints GetBlueprints(BlueprintCategory category);
  static Blueprints GetBuildingBlueprints();
  static Blueprints GetBuildingBlueprints(int32_t level);
  static Blueprints GetFurnitureBlueprints();
  static Blueprints GetMechanismBlueprints();
  static std::shared_ptr<CraftingBlueprint> GetBuildingBlueprint(std::string_view name);

  // Equipment in use by the current player.
  static ItemPtr GetCurrentEquippableItem(EquipmentName place);
  static ItemPtr GetCurrentEquippableItem(std::string_view equipmentTypeName);
  static ItemPtr GetCurrentSkillbarItem();
  static void SetCurrentEquippableItem(const ItemPtr& item);
  static void SetCurrentSkillbarItem(const ItemPtr& item);

  // Best loot-to collection for the whole stack (highest priority, earliest on a tie), or null.
  virtual ItemCollectionBase* GetBestLootCollectionForItem(const InventoryItemBase& item, bool rebuild);
  static void RebuildCounter();

  // Writes "IsInventoryFull" (0 when a loot-to slot is empty, else 1) and clears the
  // was-the-inventory-loaded flag.
  void FillInventoryFlag();
  // Drops removed collections from the registries, rebuilds the planner and resets the
  // categories' shared last-use clocks.
  void LevelLoaded();

  // IInventoryAccess.
  bool AddItem(ItemName name) override;
  bool AddItem(const ItemPtr& item) override { return AddItem(item, nullptr, true); }
  bool CanAddItems(const std::vector<ItemAmountRow>& rows) override;
  bool AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount) override;
  // Hands the notice to the notice window through OnNotice.
  void AddNotice(const InventoryNoticeMessage& notice) override;
  LangDatabase* langDatabase() override { return &_sceneLangDatabase; }

  engine::Transform* collectionObjectsParent() const;
  static bool& wasInventoryLoaded();

  // The shared box window's object; shown while active.
  engine::Ref<engine::GameObject> box;
  // The box window's object stays active while its window hides its children: its window decides.
  bool BoxShown() const;
  // The yes/no dialog and the damage notice window; each may be missing.
  engine::Ref<Dialogs::ConfirmationDialog> confirmationDialog;
  engine::Ref<General::UI::UIWindow> playerDamageTaken;
  // The item's context menu and the unstack amount dialog; each may be missing.
  engine::Ref<Dialogs::ItemContextMenu> contextMenu;
  engine::Ref<Dialogs::IntValDialog> unstackDialog;
  // The item windows beside the inventory, each empty when the scene has none: the station
  // window, the mechanism and trade windows, the card window, the reputation shop and the
  // repair and radio windows; and the canvas the item windows sit on.
  engine::Ref<Tessaro::Inventory::CraftingWindowLayout> craftingLayout;
  // The blueprint window and the notice window's object; each may be missing.
  engine::Ref<Tessaro::Inventory::CraftingWindowStandard> craftingStandard;
  engine::Ref<engine::GameObject> notice;
  engine::Ref<Tessaro::Inventory::MechanismUI> mechanism;
  engine::Ref<Tessaro::Inventory::TraderUIC> traderC;
  engine::Ref<CardAccessUI> cardAccess;
  engine::Ref<Tessaro::Inventory::ReputationUI> reputationShop;
  engine::Ref<Tessaro::Inventory::RepairUI> repair;
  engine::Ref<Tessaro::Inventory::RadioUI> radio;
  // The raid report window; may be missing.
  engine::Ref<Tessaro::Inventory::AttackDialog> attackDialog;
  engine::Ref<engine::Canvas> uiRoot;
  engine::Signal<const InventoryNoticeMessage&> OnNotice;
  LangDatabase _sceneLangDatabase;
  bool loadedEquip = false;

 private:
  static ItemCollectionBaseAddCounter& Counter();
  // The loot-to collections (then the banks when asked), dropping removed ones.
  static std::vector<ItemCollectionBase*> Collections(bool checkBank);
  static void ShowFull(const InventoryItemBase& item, std::string_view fallback);

  engine::Ref<engine::GameObject> collectionObjects_;
  engine::ScopedConnection sceneLoaded_;
};

}  // namespace Velkin::Pallimor
