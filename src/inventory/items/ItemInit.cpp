/*
 * Converts a preset row to and from a JSON object, with the item stored as its database id.
 */
#include "inventory/items/ItemInit.h"

#include "inventory/database/DatabaseReference.h"
#include "inventory/items/InventoryItemBase.h"

namespace engine {

bool FieldCodec<Velkin::Pallimor::ItemInit>::Read(const Json& j, Velkin::Pallimor::ItemInit& out,
                                                  ReferenceResolver&) {
  if (!j.is_object() || !j.contains("item")) return false;
  // Starting from a fresh row gives a missing key the struct's default, not what out held before.
  Velkin::Pallimor::ItemInit row;
  row.item = Velkin::Pallimor::DatabaseReference::Item(j["item"]);
  row.amount = j.value("amount", row.amount);
  row.durability = j.value("durability", row.durability);
  out = std::move(row);
  return true;
}

Json FieldCodec<Velkin::Pallimor::ItemInit>::Write(const Velkin::Pallimor::ItemInit& row,
                                                   ReferenceResolver&) {
  // A row without an item gets -1, which keeps the key Read insists on.
  return Json{{"item", row.item ? static_cast<int64_t>(row.item->ID()) : -1},
              {"amount", row.amount},
              {"durability", row.durability}};
}

}  // namespace engine
