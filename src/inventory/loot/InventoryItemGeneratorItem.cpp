/*
 * Converts a loot-table row to and from a JSON object, with the item stored as its database id and
 * looked up again on reading.
 */
#include "inventory/loot/InventoryItemGeneratorItem.h"

#include "inventory/database/DatabaseReference.h"
#include "inventory/items/InventoryItemBase.h"

namespace engine {

bool FieldCodec<Velkin::Pallimor::InventoryItemGeneratorItem>::Read(
    const Json& j, Velkin::Pallimor::InventoryItemGeneratorItem& out, ReferenceResolver&) {
  // Only "item" is required; without it out stays as it was.
  if (!j.is_object() || !j.contains("item")) return false;
  Velkin::Pallimor::InventoryItemGeneratorItem row;
  row.item = Velkin::Pallimor::DatabaseReference::Item(j["item"]);
  // The fallbacks are the fresh row's own values, so {"item": 14} alone gives a stack range of 1
  // to 2, both weights 1 and a durability range of 0 to 0.
  row.chanceFactor = j.value("chanceFactor", row.chanceFactor);
  row.minStackSize = j.value("minStackSize", row.minStackSize);
  row.maxStackSize = j.value("maxStackSize", row.maxStackSize);
  row.probabilityWeight = j.value("probabilityWeight", row.probabilityWeight);
  row.durabilityMinPercent = j.value("durabilityMinPercent", row.durabilityMinPercent);
  row.durabilityMaxPercent = j.value("durabilityMaxPercent", row.durabilityMaxPercent);
  out = std::move(row);
  return true;
}

Json FieldCodec<Velkin::Pallimor::InventoryItemGeneratorItem>::Write(
    const Velkin::Pallimor::InventoryItemGeneratorItem& row, ReferenceResolver&) {
  // The key is written even without an item, as -1, because Read rejects a row that lacks it.
  return Json{{"item", row.item ? static_cast<int64_t>(row.item->ID()) : -1},
              {"chanceFactor", row.chanceFactor},
              {"minStackSize", row.minStackSize},
              {"maxStackSize", row.maxStackSize},
              {"probabilityWeight", row.probabilityWeight},
              {"durabilityMinPercent", row.durabilityMinPercent},
              {"durabilityMaxPercent", row.durabilityMaxPercent}};
}

}  // namespace engine
