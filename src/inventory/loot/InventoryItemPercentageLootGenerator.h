#pragma once
// Fills the world container on its object with random loot when the scene starts (or, with
// generateAtGameStart off, each time the object is enabled): it draws how many places to fill
// from the weighted fill table, then that many distinct rows of the weighted loot table, each
// with a drawn stack size and remaining durability. The older mode, behind flagNewGenerator
// off, takes a random total of rows each by its own chance and wears them by up to 51 %.
//
// Nothing is generated while the location's saved state waits to be restored, so saved
// contents are never overwritten by fresh loot.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/IInventoryItemContainerGenerator.h"
#include "inventory/loot/CellChance.h"
#include "inventory/loot/InventoryItemGeneratorItem.h"
#include "inventory/loot/PercentageItemLootGenerator.h"

namespace Velkin::Pallimor {
class IInventoryItemContainer;
class InventoryItemBase;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class InventoryItemPercentageLootGenerator : public engine::Component,
                                             public Velkin::Pallimor::IInventoryItemContainerGenerator {
 public:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;
  using Items = std::vector<ItemPtr>;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnActivate() override;

  // The number of places to fill: a weighted draw over the table, the last row when the draw
  // passes every row, 0 for an empty table.
  static int32_t ChooseNumberCells(const std::vector<CellChance>& probs);
  // Up to countCells distinct rows of the loot table; empty when countCells <= 0. With
  // createInstance, bare records that carry only the item id (for counting).
  Items GenerateItems(int32_t countCells, bool createInstance);
  // Copies of the items, each a stack of 1 with the source's wear; empty places are skipped.
  static Items CreateItemInstances(const Items& source);
  // Wears each item by a random 0 to 51 % of its maximum durability.
  static Items& SetRandomDurability(Items& source);

  Velkin::Pallimor::IInventoryItemContainer* container() const;

  std::vector<CellChance> CellChanceArray;
  bool flagNewGenerator = false;
  std::vector<Velkin::Pallimor::InventoryItemGeneratorItem> items;
  bool generateAtGameStart = true;
  int32_t minAmountTotal = 2;
  int32_t maxAmountTotal = 5;
  std::optional<PercentageItemLootGenerator> generator;

 private:
  void Generate(bool atEnabling);
  static bool SavedStateWaits();

  std::vector<Velkin::Pallimor::InventoryItemGeneratorItem> probs;
  Items toReturn;
};

}  // namespace Tessaro::Inventory
