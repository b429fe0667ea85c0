#pragma once
// An equipment place as a scene field: {"index": 0, "equipmentTypes": ["Head"], "activeAndEnabled":
// true}; the types are named as in the scene's item database.
#include <string>

#include "engine/FieldCodec.h"
#include "inventory/collections/EquippableSlot.h"
#include "inventory/database/DatabaseReference.h"

namespace engine {

template <>
struct FieldCodec<Velkin::Pallimor::EquippableSlot> {
  static bool Read(const Json& j, Velkin::Pallimor::EquippableSlot& out, ReferenceResolver& r) {
    if (!j.is_object() || !ReadRecordMember(j, "index", out.index, r) ||
        !ReadRecordMember(j, "activeAndEnabled", out.activeAndEnabled, r))
      return false;
    out._equipmentTypes.clear();
    if (const auto types = j.find("equipmentTypes"); types != j.end()) {
      if (!types->is_array()) return false;
      for (const Json& name : *types) {
        // An unknown type is left out with the lookup's warning; the place then takes less.
        if (auto type = Velkin::Pallimor::DatabaseReference::Equipment(name))
          out._equipmentTypes.push_back(std::move(type));
      }
    }
    return true;
  }
  static Json Write(const Velkin::Pallimor::EquippableSlot& slot, ReferenceResolver&) {
    Json types = Json::array();
    for (const auto& type : slot._equipmentTypes) {
      if (type) types.push_back(type->name);
    }
    return Json{
        {"index", slot.index}, {"equipmentTypes", types}, {"activeAndEnabled", slot.activeAndEnabled}};
  }
};

}  // namespace engine
