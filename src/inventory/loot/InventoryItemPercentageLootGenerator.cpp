/*
 * Fills the item container on the same object with randomly drawn items. OnCreate or OnActivate,
 * whichever generateAtGameStart selects, calls Generate, which stops while saved state is pending
 * and otherwise replaces the container's items. With flagNewGenerator on, GenerateItems draws
 * weighted rows; with it off, PercentageItemLootGenerator supplies the items and
 * SetRandomDurability wears them. The members probs and toReturn are scratch space that
 * GenerateItems resets, so nothing in them carries over between runs.
 */
#include "inventory/loot/InventoryItemPercentageLootGenerator.h"

#include <numeric>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/loot/LootDraws.h"
#include "locations/LocationSaverLoader.h"
#include "platform/Services.h"

namespace Tessaro::Inventory {

void InventoryItemPercentageLootGenerator::Describe(engine::TypeDescription& t) {
  t.Field("CellChanceArray", &InventoryItemPercentageLootGenerator::CellChanceArray);
  t.Field("flagNewGenerator", &InventoryItemPercentageLootGenerator::flagNewGenerator);
  t.Field("items", &InventoryItemPercentageLootGenerator::items);
  t.Field("generateAtGameStart", &InventoryItemPercentageLootGenerator::generateAtGameStart);
  t.Count("minAmountTotal", &InventoryItemPercentageLootGenerator::minAmountTotal);
  t.Count("maxAmountTotal", &InventoryItemPercentageLootGenerator::maxAmountTotal);
}

void InventoryItemPercentageLootGenerator::OnCreate() {
  if (generateAtGameStart) Generate(false);
}

void InventoryItemPercentageLootGenerator::OnActivate() {
  if (!generateAtGameStart) Generate(true);
}

namespace {

template <class Row>
float TotalWeight(const std::vector<Row>& rows) {
  return std::accumulate(rows.begin(), rows.end(), 0.0f,
                         [](float sum, const Row& row) { return sum + row.probabilityWeight; });
}

// The first row the draw falls in, walking the rows in order; rows.size() when none.
template <class Row>
size_t WeightedPick(const std::vector<Row>& rows) {
  // Weights 1 and 3 total 4; a random value of 0.5 makes r 2, which is not below 1, so r drops to
  // 1, and that is below 3: row 1 is picked.
  float r = TotalWeight(rows) * platform::Current().Random().Value();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (r < rows[i].probabilityWeight) return i;
    r -= rows[i].probabilityWeight;
  }
  // Reached for an empty table and for one whose weights are all 0, since 0 < 0 is false. Callers
  // must check for this index before using it.
  return rows.size();
}

}  // namespace

int32_t InventoryItemPercentageLootGenerator::ChooseNumberCells(const std::vector<CellChance>& probs) {
  if (probs.empty()) return 0;
  const size_t chosen = WeightedPick(probs);
  return chosen < probs.size() ? probs[chosen].numberCells : probs.back().numberCells;
}

InventoryItemPercentageLootGenerator::Items InventoryItemPercentageLootGenerator::GenerateItems(
    int32_t countCells, bool createInstance) {
  if (countCells <= 0) return {};
  // The draws erase rows, so they work on a copy and leave the loot table whole for the next run.
  probs = items;
  toReturn.clear();
  platform::Random& random = platform::Current().Random();
  for (int32_t i = 0; i < countCells; ++i) {
    const size_t chosen = WeightedPick(probs);
    // Once the rows run out the remaining passes add nothing: 5 cells over 3 rows give at most 3
    // items.
    if (chosen >= probs.size()) continue;
    // Held by value, because the erase would leave a reference to a different row or past the end.
    const Velkin::Pallimor::InventoryItemGeneratorItem row = probs[chosen];
    // A row is used at most once per container.
    probs.erase(probs.begin() + static_cast<std::ptrdiff_t>(chosen));
    // A row without an item has still used up its cell, so fewer than countCells items can come
    // out.
    if (!row.item) continue;
    ItemPtr item;
    if (createInstance) {
      item = std::make_shared<Velkin::Pallimor::InventoryItemBase>();
      item->ID(row.item->ID());
    } else {
      item = row.item->Clone();
    }
    item->currentStackSize(LootDraws::StackSize(row));
    // p is the share of durability kept: a draw of 75 gives 0.75, so an item with a maximum of 40
    // loses 10. A p of 0, as from the default range of 0 to 0, means no wear at all, not a fully
    // worn item.
    const float p = random.Range(row.durabilityMinPercent, row.durabilityMaxPercent) / 100.0f;
    if (p > 0) LootDraws::Wear(*item, 1.0f - p);
    toReturn.push_back(std::move(item));
  }
  probs.clear();
  return toReturn;
}

InventoryItemPercentageLootGenerator::Items InventoryItemPercentageLootGenerator::CreateItemInstances(
    const Items& source) {
  Items copies;
  for (const auto& item : source) {
    if (!item) continue;
    ItemPtr copy = item->Clone();
    copy->currentStackSize(1);
    copies.push_back(std::move(copy));
  }
  return copies;
}

InventoryItemPercentageLootGenerator::Items& InventoryItemPercentageLootGenerator::SetRandomDurability(
    Items& source) {
  platform::Random& random = platform::Current().Random();
  for (const auto& item : source) {
    if (!item || item->MaxDurability() == 0) continue;
    LootDraws::Wear(*item, random.Range(0.0f, 51.0f) / 100.0f);
  }
  return source;
}

Velkin::Pallimor::IInventoryItemContainer* InventoryItemPercentageLootGenerator::container() const {
  return gameObject().GetComponent<Velkin::Pallimor::IInventoryItemContainer>();
}

bool InventoryItemPercentageLootGenerator::SavedStateWaits() {
  LocationSaverLoader* saver = LocationSaverLoader::Instance();
  // Without a saver nothing is waited for and loot is generated at once.
  return saver != nullptr && saver->Loaded() && !saver->isLoaded;
}

void InventoryItemPercentageLootGenerator::Generate(bool atEnabling) {
  const int32_t countCells = ChooseNumberCells(CellChanceArray);
  engine::Report(engine::LogLevel::Info, "number cells " + std::to_string(countCells));
  if (SavedStateWaits()) return;
  Velkin::Pallimor::IInventoryItemContainer* box = container();
  if (box == nullptr) {
    Velkin::General::VelkinLogger::LogWarning("Loot generator on " + gameObject().Name() +
                                              " has no item container to fill");
    return;
  }
  // Rebuilt on each run, so changes made to items since the last one take effect.
  if (!flagNewGenerator) generator.emplace(items);

  Items result;
  if (!box->items().empty()) {
    Items tempItems = CreateItemInstances(box->items());
    Items generated;
    if (countCells > 0) {
      generated = flagNewGenerator ? GenerateItems(countCells, false)
                                   : generator->Generate(minAmountTotal, maxAmountTotal, true);
    }
    // When enabling, only the new items are worn; at creation the wear is applied to the joined
    // list, so the copies of earlier contents lose durability too.
    if (!flagNewGenerator && atEnabling) SetRandomDurability(generated);
    result = generated;
    result.insert(result.end(), tempItems.begin(), tempItems.end());
    if (!flagNewGenerator && !atEnabling) SetRandomDurability(result);
  } else if (flagNewGenerator) {
    result = GenerateItems(countCells, false);
  } else {
    result = generator->Generate(minAmountTotal, maxAmountTotal, true);
    SetRandomDurability(result);
  }
  box->items(result);

  // all_of also holds for an empty list, so a run that yields nothing removes the object. At
  // creation the object stays even when empty.
  if (atEnabling &&
      std::all_of(result.begin(), result.end(), [](const ItemPtr& i) { return i == nullptr; })) {
    // An empty loot pile does not stay.
    engine::Remove(&gameObject());
  }
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::InventoryItemPercentageLootGenerator,
                   "Tessaro.Inventory.InventoryItemPercentageLootGenerator");
