#pragma once
// A kit character's bag of item counts, its money and its equipment, worn on fixed attachment
// points. The worn items' numbers flow into the stats every frame, and the owner's equipment
// goes to the other peers as a short text (indices, "|", flags: 4,0,0,|True,False,False,).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "starterkit/character/inventory/ItemCollector.h"
#include "starterkit/character/inventory/ItemManager.h"
#include "starterkit/character/inventory/ItemSlot.h"

class CharacterSystem;
class ItemInventory;

class CharacterInventory : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::GameObject>> ItemEmbedSlot;
  std::vector<ItemSlotPtr> ItemsEquiped;
  std::vector<ItemSlotPtr> ItemSlots;
  int32_t Money = 50;
  engine::Ref<::ItemManager> itemManager;
  bool IsArmed = false;
  engine::Ref<CharacterSystem> characterSystem;
  int32_t ItemCount = 0;

  void AddItem(int32_t itemIndex, int32_t num);
  int32_t GetItemNum(int32_t itemIndex) const;
  void EquipItem(const ItemSlotPtr& slot);
  void EquipItem(int32_t slotIndex);
  bool CheckEquiped(const ItemSlotPtr& slot) const;
  void UnEquipItem(const ItemSlotPtr& slot);
  void UnEquipAll();
  void RemoveItem(int32_t itemIndex, int32_t num);
  void RemoveItem(const ItemSlotPtr& slot, int32_t num);
  void RemoveAllItem();
  void UseItem(const ItemSlotPtr& slot);
  int32_t FindSlotIndexFromItem(int32_t itemIndex) const;
  bool IsExist(int32_t itemIndex) const;
  int32_t FindNumberFromItem(int32_t itemIndex) const;
  const ItemCollector* GetItemFromSlot(int32_t slotIndex) const;
  static void removeAllChild(engine::GameObject* parent);
  std::string GetItemEquipCharData() const;
  // Applies an equipment text; false (and nothing changed) for a text without one "|", with
  // another number of flags than indices, or with an index that does not parse or names no item.
  bool ReadItemEquipCharData(const std::string& data);
  void InventoryUpdate(const std::string& data);
  void InventoryRangeOption();

 private:
  // The ItemInventory on the template of an item, when it has one.
  const ItemInventory* WearableOf(int32_t itemIndex) const;
  ItemSlotPtr FirstOf(int32_t itemIndex) const;
  void Drop(const ItemSlotPtr& slot);
};
