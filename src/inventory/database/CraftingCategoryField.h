#pragma once
// A crafting category as a scene field: its ID in the scene's item database (7), or its name.
#include <memory>

#include "engine/FieldCodec.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/DatabaseReference.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Velkin::Pallimor::CraftingCategory>> {
  static bool Read(const Json& j, std::shared_ptr<Velkin::Pallimor::CraftingCategory>& out,
                   ReferenceResolver&) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    out = Velkin::Pallimor::DatabaseReference::Category(j);
    return true;
  }
  static Json Write(const std::shared_ptr<Velkin::Pallimor::CraftingCategory>& category, ReferenceResolver&) {
    return category ? Json(category->ID) : Json(nullptr);
  }
};

}  // namespace engine
