#pragma once
// The inventory settings asset, as far as the game reads it: whether dropping an item asks
// first. The other slot settings come with the item slots.
#include "engine/FieldCodec.h"

namespace Velkin::Pallimor {

struct InventorySettings {
  bool showConfirmationDialogWhenDroppingItem = false;
};

}  // namespace Velkin::Pallimor

namespace engine {

template <>
struct FieldCodec<Velkin::Pallimor::InventorySettings> {
  static bool Read(const Json& j, Velkin::Pallimor::InventorySettings& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "showConfirmationDialogWhenDroppingItem",
                                             out.showConfirmationDialogWhenDroppingItem, r);
  }
  static Json Write(const Velkin::Pallimor::InventorySettings& s, ReferenceResolver&) {
    return Json{{"showConfirmationDialogWhenDroppingItem", s.showConfirmationDialogWhenDroppingItem}};
  }
};

}  // namespace engine
