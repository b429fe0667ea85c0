#pragma once
// A reference to one item-database entry, as scenes list them.
#include <memory>

#include "engine/FieldCodec.h"
#include "inventory/database/DatabaseReference.h"
#include "inventory/items/InventoryItemBase.h"

namespace Tessaro::Inventory {

struct ItemRow {
  ItemRow() = default;
  explicit ItemRow(std::shared_ptr<Velkin::Pallimor::InventoryItemBase> entry) : item(std::move(entry)) {}
  void SetItem(std::shared_ptr<Velkin::Pallimor::InventoryItemBase> entry) { item = std::move(entry); }

  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> item;
};

}  // namespace Tessaro::Inventory

namespace engine {

// In documents: the item's database id.
template <>
struct FieldCodec<Tessaro::Inventory::ItemRow> {
  static bool Read(const Json& j, Tessaro::Inventory::ItemRow& out, ReferenceResolver&) {
    out.item = Velkin::Pallimor::DatabaseReference::Item(j);
    return true;
  }
  static Json Write(const Tessaro::Inventory::ItemRow& row, ReferenceResolver&) {
    return row.item ? Json(static_cast<int64_t>(row.item->ID())) : Json(nullptr);
  }
};

}  // namespace engine
