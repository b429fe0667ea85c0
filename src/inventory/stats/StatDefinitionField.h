#pragma once
// A stat definition as a scene field: its name in the scene's item database ("Radiation").
#include <memory>

#include "engine/FieldCodec.h"
#include "inventory/database/DatabaseReference.h"
#include "inventory/stats/StatDefinition.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Velkin::Pallimor::StatDefinition>> {
  static bool Read(const Json& j, std::shared_ptr<Velkin::Pallimor::StatDefinition>& out,
                   ReferenceResolver&) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    out = Velkin::Pallimor::DatabaseReference::Stat(j);
    return true;
  }
  static Json Write(const std::shared_ptr<Velkin::Pallimor::StatDefinition>& stat, ReferenceResolver&) {
    return stat ? Json(stat->statName()) : Json(nullptr);
  }
};

}  // namespace engine
